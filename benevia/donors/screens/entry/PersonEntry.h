#pragma once

#include "donors/records/Donors.h"
#include "donors/records/PersonClass.h"
#include "ui/Form.h"

/// What the two dialogs that register and edit a donor share: fields, checks, the warning of duplicates and the save.
class PersonEntryForm : public Form {
protected:
    /// 0 registers a new donor.
    explicit PersonEntryForm(Id donor);

    /// False when nothing was stored; the user has been told, and what was typed stays.
    bool save(const db::Columns& ofNewDonor = {});
    Id donorId() const { return donor; }
    QString donorName() const { return name.text() + ' ' + family.text(); }

    enum class First { PersonalData, Contacts };
    void layOut(First first, const ui::Items& buttons);

private:
    void opened() override;
    void load();
    ui::Item personalData();
    ui::Item contacts();
    ui::Item envelope();
    void requireOneOf(const QString& setting, const FieldSet& alternatives);
    void warnOfDuplicates(Field& field, donors::Likeness likeness);
    bool insert(const db::Columns& further);

    Id donor;
    /// As the fields were filled, to which they save.
    TPerson person{db::Row()};
    /// A save may wait, for the welcome message for one, and a check of duplicates would meanwhile find the donor
    /// whom it has stored before it knows his number.
    bool saving = false;
    TextField name;
    TextField family;
    DateField insertDate;
};
