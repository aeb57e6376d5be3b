#pragma once

#include "ui/Form.h"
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
    void print() const;

    NumberField donor{this, "DonorIdEdit", "ش دهشمند :"};
    ValueLabel donorName{this, "DonorEdit", {}};
    CheckField onlyInCollection{this, "InCollectionCheck", "نمایش قبوض در حال وصول"};
    Grid grid;
};

/// Opens that form on the row's `PersonId`.
void showReceiptsOfDonor(const db::Row& row);
