#pragma once

#include "core/Types.h"

#include <QString>

namespace TLib {

/// A saying of the table `Ahadis` with its speaker and source, padded for a scrolling label; empty if there is none.
QString SelectHadis(Id ID);

/// One step of a moving text: changes `shown`, the text of a label, and returns the next `StringIndex`. With `Move`
/// the last character goes to the front; without, one more character of `Text` is typed, and 0 tells the end.
int MoveText(const QString& Text, QString& shown, int StringIndex, bool Move);

} // namespace TLib
