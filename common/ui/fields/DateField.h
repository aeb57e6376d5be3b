#pragma once

#include "ui/fields/TextFields.h"

/// The Solar date picker: a box in which 14030512 becomes 1403/05/12, and a calendar on its button or Alt+Down.
/// It may be empty, and is red unless it holds a real day; `.check = VREditType::Date` also refuses the future.
class DateField : public TextField {
public:
    DateField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    /// Whether it holds a real day.
    bool isDate() const;
    void openCalendar();

protected:
    bool isWellFormed() const override { return isDate(); }
    void lock(bool readOnly) override;

private:
    QWidget* calendarButton;
};
