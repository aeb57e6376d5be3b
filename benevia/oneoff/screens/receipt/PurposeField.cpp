#include "oneoff/screens/receipt/PurposeField.h"

#include "oneoff/screens/catalogue/BabatSearch.h"

#include <QFocusEvent>

PurposeField::PurposeField(Form* form, const Field& account)
    : TextField(form, "BabatCombo", "بابت :", {.column = "Babat", .required = true, .length = 100}), account(account)
{
    Action& search = addPurposeSearch(*form, *this, *this);
    onEnter([this, &search] {
        if (isEmpty())
            search.trigger();
        else
            this->form->focusNext();
    });
}

bool PurposeField::eventFilter(QObject* watched, QEvent* event)
{
    // Coming back from a dialog is not entering the box.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        isEmpty())
        setValue(account.text());
    return TextField::eventFilter(watched, event);
}
