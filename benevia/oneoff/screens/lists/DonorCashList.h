#pragma once

#include "receipts/screens/delivery/DonorBox.h"
#include "ui/grid/Grid.h"

/// One donor's one-off receipts.
class TDonorCashListForm : public Form {
public:
    /// The donor on whom the form was last opened. The main menu opens it on that one again.
    static inline Id lastDonor = 0;

    struct Input {
        Id DonorCashListPersonId = lastDonor; ///< 0 leaves the box empty.
    };

    explicit TDonorCashListForm(const Input& input);

private:
    static GridColumns columns();
    void load();
    void editDonor();
    void showAccount() const;
    void print() const;

    DonorBox donor{this, "ش دهشمند :"};
    CheckField onlyInCollection{this, "InCollectionCheck", "نمایش قبوض در حال وصول"};
    Grid grid;
};

/// Opens that form on the row's `PersonId`.
void showReceiptsOfDonor(const db::Row& row);
