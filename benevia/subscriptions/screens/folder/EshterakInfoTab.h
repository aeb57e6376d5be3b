#pragma once

#include "donors/records/PersonClass.h"
#include "subscriptions/records/EshterakClass.h"
#include "ui/patterns/FolderForm.h"

inline constexpr auto RedFieldsText = "اطلاعات ورودي اشكال دارد،اشكالات با رنگ قرمز نمايش داده شده است";

/// The first tab of the subscriber folder: the subscription's own data, and its save.
class EshterakInfoTab {
public:
    /// `number` is the folder's number box, to which the keys and a save lead back.
    EshterakInfoTab(FolderForm* folder, Field& number);

    /// Ask for it once.
    ui::Item item();
    /// Shows the folder's record, and drops what was typed.
    void display();

private:
    void addKeys();
    void save();
    bool store(Id creditedAgent);
    void selectContacts();
    void renumberStreetRows();

    FolderForm* folder;
    Field& number;

    NumberField donor;
    TextField name;
    TextField family;
    TextField father;
    TextField giver;
    MoneyField amount;
    ComboField type;
    ComboField street;
    DecimalField streetRow;
    TextField address;
    DigitsField phone;
    DigitsField mobile;
    TextField comment;
    DateField registered;
    ComboField registeredBy;
    TextField collector;
    TextField ended;
    ComboField endedBy;
    ComboField reason;
    TextField reactivation;

    const FieldSet contacts{&address, &phone, &mobile};
    const FieldSet all{&donor,        &name,      &family,  &father,  &giver,  &amount,      &type,
                       &street,       &streetRow, &address, &phone,   &mobile, &comment,     &registered,
                       &registeredBy, &collector, &ended,   &endedBy, &reason, &reactivation};
    QWidget* endingCard = nullptr;
    // As the fields were filled, to which they save.
    TPerson owner{db::Row()};
    std::optional<TEshterak> subscription;
};
