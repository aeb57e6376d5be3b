#pragma once

#include "receipts/screens/delivery/ReceiptDetails.h"

/// One one-off receipt, with its operations and prints.
class TCashDetailsForm : public ReceiptDetailsForm {
public:
    /// The receipt that was last opened here or saved by the entry. The main menu opens the form on it again.
    static inline Id lastReceipt = 0;

    struct Input {
        Id CashDetailsCashId = lastReceipt; ///< 0 opens the form empty.
    };

    explicit TCashDetailsForm(const Input& input);

private:
    db::Row read(Id receipt) const override;
    void edit() override;
    void search() override;
    ui::Item particulars();
    ui::Items prints();
};
