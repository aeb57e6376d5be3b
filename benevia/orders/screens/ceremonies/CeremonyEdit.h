#pragma once

#include "orders/records/Ceremonies.h"
#include "ui/Form.h"
#include "ui/fields/LookupField.h"

/// Enters or changes a ceremony. The result is the saved ceremony's key.
class TCeremonyEditForm : public Form {
public:
    struct Input {
        Id CeremonyEditId = 0; ///< 0 for a new one.
    };
    std::optional<Id> result;

    explicit TCeremonyEditForm(Input input);

private:
    void opened() override;
    void addOwnerButtons();
    void addPlaceButtons();
    void showOwner(std::optional<Id> key);
    void showPlace(std::optional<Id> key);
    void dateChanged();
    ceremonies::Entry typed() const;
    void save();

    Input input;
    ceremonies::Entry atOpening;
    LookupField owner{this, "CeremonyOwnerCombo", "مرحوم/صاحب مجلس :", {.required = true}};
    ComboField type{this, "TypeCombo", "نوع مراسم :", {}, {.required = true}};
    DateField date{this, "DatePicker", "تاریخ :", {.required = true}};
    ValueLabel weekday{this, "DayOfWeekLabel", {}};
    LookupField place{this, "PlaceCombo", "مکان :", {.required = true}};
    TimeField start{this, "StartTimeEdit", "از ساعت :"};
    TimeField end{this, "EndTimeEdit", "تا ساعت :"};
    ComboField group{this, "CeremonyGroupCombo", "گروه مراسم :", {}, {.column = "CeremonyGroupId"}};
};
