#pragma once

#include "frame/records/AccType.h"
#include "ui/Form.h"
#include "ui/Tabs.h"
#include "ui/grid/Grid.h"

/// The two tabs of the donor folder that show money: the receipts and payments of all lines, and the credit.
class AccountTabs {
public:
    explicit AccountTabs(Form* form);

    /// A row of `Person`, or the missing row.
    void load(const db::Row& donor);

    // Ask for each once.
    ui::Item account();
    ui::Item credit();

private:
    Id donorId() const { return donor.number("PersonId"); }
    ui::Item receiptList();
    Action& receiptAction(const ActionSpec& spec, Outcome (*work)(AccType line, Id receipt));
    void loadReceipts();
    void showSums();
    void reload();
    void payIn();
    void deletePayIn();

    Form* form;
    db::Row donor;
    Tabs sides;
    ComboField state;
    DateField from;
    DateField to;
    Grid receipts;
    Grid payments;
    Grid movements;
    MoneyLabel billed;
    MoneyLabel paid;
    MoneyLabel owed;
};
