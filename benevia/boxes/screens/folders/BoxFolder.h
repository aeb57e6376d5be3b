#pragma once

#include "ui/fields/ChoiceFields.h"
#include "ui/grid/Grid.h"
#include "ui/patterns/FolderForm.h"

/// What the folder of a box and that of a holder share: a tab of placements and a tab of receipts.
class BoxFolder : public FolderForm {
protected:
    enum class Of { Box, Holder };

    BoxFolder(Of of, const FolderSpec& spec, const GridColumns& placementColumns, const GridColumns& receiptColumns);

    /// The key of the box or the donor shown; 0 for none.
    Id subjectId() const { return record().number(subjectColumn); }

    /// `moreTools` stand after the change of state and the editor, which `editKeys` opens.
    Tabs::Tab placementsTab(const QString& caption, const QString& editKeys, const ui::Items& moreTools);
    Tabs::Tab receiptsTab(const QString& caption);
    /// An action on the current placement, after which the folder is read again.
    Action& placementAction(const ActionSpec& spec, std::function<void(const db::Row&)> work);

private:
    void switchPlacement(const db::Row& row);
    ui::Item receiptMenu();
    void loadReceipts();
    void printReceiptList() const;

    Of of;
    QString subjectColumn;
    Grid placementList;
    Grid receiptList;
    ComboField receiptState;
};
