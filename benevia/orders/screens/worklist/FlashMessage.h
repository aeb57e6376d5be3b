#pragma once

#include <QString>

class Form;

enum class Flash { Success, Error };

/// Turns the whole page green or red behind a message that closes itself after a second, and sounds a success:
/// whoever types order numbers in the workshop need not look at the screen.
void FlashMessage(Form& page, const QString& text, Flash kind = Flash::Success);
