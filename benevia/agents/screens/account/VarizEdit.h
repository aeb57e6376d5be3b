#pragma once

#include "frame/records/AccType.h"
#include "ui/Form.h"

/// Enters or changes money that an agent has handed in.
class TVarizEditForm : public Form {
public:
    struct Input {
        bool VarizEditMode = true; ///< True enters a new deposit, and false changes `VarizEditVarizId`.
        Id VarizEditVarizId = 0;
        // Of a new deposit only.
        AccType VarizEditAccTypeId = AccType::Eshterak;
        Id VarizEditMamorId = 0;
    };
    std::optional<Id> result; ///< The deposit's key.

    explicit TVarizEditForm(const Input& input);

private:
    void opened() override;
    void save();

    Input input;
    db::Row shownDeposit; ///< As it was read.
    DateField date;
    MoneyField amount;
    ComboField method;
    MemoField comment;
};
