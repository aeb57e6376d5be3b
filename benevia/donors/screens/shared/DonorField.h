#pragma once

#include "ui/Form.h"

/// A list of a donor's phones, mobiles or addresses, whose value is the bare text. It also shows a stored value that
/// the donor no longer has.
class ContactField : public ComboField {
public:
    enum Kind { Phones, Mobiles, Addresses };

    ContactField(Form* form, const QString& name, const QString& caption, Kind kind, const FieldOptions& options = {});

    /// Says before each entry which it is: "منزل: 88776655".
    ContactField& labelled();
    /// Lists what the donor has, and keeps the present value.
    void offer(const db::Row& donor);
    Value value() const override { return ComboField::value().text(); }

protected:
    void display(const Value& value) override;

private:
    Kind kind;
    bool withLabels = false;
    bool listing = false;
    std::vector<Choice> offered;
};

/// Name only what differs from the usual, in this order.
struct DonorFieldSpec {
    enum Editor { PersonEdit, PersonNew };
    struct Names {
        QString search = "aSearchDonor";
        QString add = "aAddDonor";
        QString edit = "aEditDonor";
        QString account = "aDonorAcc";
    };

    Editor editor = PersonEdit; ///< The dialog behind the new and edit buttons.
    Names actions = {};
    bool addsWhenNotFound = true; ///< A search that ends without a choice opens the dialog for a new donor.
    QString name = "DonorIdEdit";
    QString caption = "ش دهشمند :";
    FieldOptions options = {.column = "PersonId", .required = true};
};

/// A donor's number, with buttons to search (Ctrl+F, or Enter while empty), register (Ctrl+N), edit (Ctrl+E) and see
/// the account (Ctrl+Enter). A number that no donor has is red.
///
///     donor.fillsName(giver).fills(phone).fills(address).leadsTo(amount);
///
/// Those fields follow each change of the number. Loading a stored record leaves their values alone.
class DonorField : public NumberField {
public:
    enum class Named { Plainly, WithTitles };

    explicit DonorField(Form* form, const DonorFieldSpec& spec = {});

    /// See `donors::read`; the missing row while the number is nobody's.
    const db::Row& donor() const { return donor_; }
    /// 0 while the number is nobody's.
    Id id() const { return donor_.number("PersonId"); }

    DonorField& fillsName(Field& field, Named named = Named::WithTitles);
    /// Lists the donor's contacts, and chooses the first.
    DonorField& fills(ContactField& list);
    /// Copies one of the donor's columns.
    DonorField& fills(Field& field, const QString& column);
    /// Where the focus goes after a donor was found or registered, when not to the next field.
    /// `afterNew`, if given, takes its place for a donor who was registered.
    DonorField& leadsTo(Field& field, Field* afterNew = nullptr);

    /// Runs once for a donor who was found, registered, or typed and left. This is the place for a dialog.
    DonorField& onSettled(ui::Handler handler);

protected:
    void display(const Value& value) override;

private:
    void read();
    void follow();
    void settle();
    void take(Id donor, Field* next);
    void search();
    /// The donor that was saved; 0 for none.
    Id runEditor(Id donor) const;

    DonorFieldSpec spec;
    db::Row donor_;
    Id settledId = 0;
    Action* addAction;
    Field* afterFound = nullptr;
    Field* afterAdded = nullptr;
    std::vector<ContactField*> lists;
    ui::Hook followers;
    ui::Hook settled;
};
