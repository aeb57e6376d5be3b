#include "ui/fields/LookupField.h"

#include "ui/Form.h"

LookupField::LookupField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : ComboField(form, name, caption, {}, options)
{
}

void LookupField::hold(Id key, const QString& text)
{
    setChoices(std::vector<Choice>{{key, text}});
    selectFirst();
    setFrame(Frame::Plain);
}

LookupField& LookupField::searchesWith(Action& search)
{
    addButton(search);
    onEnter([this, &search] { isEmpty() ? void(search.trigger()) : form->focusNext(); });
    return *this;
}
