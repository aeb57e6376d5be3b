#include "ui/fields/DateField.h"

#include "core/SolarUtl.h"
#include "ui/Theme.h"
#include "ui/fields/SolarCalendar.h"

#include <QToolButton>

DateField::DateField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : TextField(form, name, caption, options, 11, TLib::DateEdit)
{
    auto* button = new QToolButton;
    button->setProperty("role", "side");
    button->setIcon(theme::icon("view-calendar"));
    button->setToolTip("تقویم");
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, &DateField::openCalendar);
    addBeside(calendarButton = button);
    calendarButton->setVisible(!options.readOnly);

    skipWhenErasing('/');
    onKey("Alt+Down", [this] { openCalendar(); });
}

bool DateField::isDate() const
{
    return isSolarDate(text());
}

void DateField::openCalendar()
{
    if (isReadOnly())
        return;
    focus();
    (new SolarCalendar(editor(), text(), [this](const QString& date) { changeTo(date); }))->dropDown();
}

void DateField::lock(bool readOnly)
{
    TextField::lock(readOnly);
    calendarButton->setVisible(!readOnly);
}
