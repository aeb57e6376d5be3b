#pragma once

#include "donors/records/PersonClass.h"
#include "ui/Form.h"

/// Corrects a donor's contacts, and chooses those that another record is to carry.
class TContactSelectForm : public Form {
public:
    struct Input {
        Id ContactPersonId = 0;
    };
    /// Where nothing was chosen, the record keeps what it has.
    struct Result {
        std::optional<QString> ContactMobile;
        std::optional<QString> ContactPhone;
        std::optional<QString> ContactAddress;

        /// Those that were chosen, as `Mobile`, `phoneColumn` and `Address`.
        db::Columns columns(const QString& phoneColumn) const;
    };
    std::optional<Result> result;

    explicit TContactSelectForm(const Input& input);

private:
    struct Contact {
        TextField* field;
        CheckField* chosen;
    };
    using Kind = std::vector<Contact>;

    void opened() override;
    void addContact(Kind& kind, const QString& column, const QString& caption, const FieldOptions& options);
    static ui::Item group(const QString& title, const Kind& kind, int columns);
    void offerFilledAddresses();
    void save();

    Id donor;
    /// As the fields were filled, to which they save.
    TPerson person{db::Row()};
    Kind mobiles;
    Kind phones;
    Kind addresses;
};
