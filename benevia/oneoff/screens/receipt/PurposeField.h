#pragma once

#include "ui/Form.h"

/// What a gift of money is for: any text, or one of the stored purposes (Ctrl+F, F3, or Enter while empty).
/// Entered while empty, it takes the name of the chosen account.
class PurposeField : public TextField {
public:
    PurposeField(Form* form, const Field& account);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Field& account;
};
