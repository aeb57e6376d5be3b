#pragma once

#include "receipts/screens/delivery/DeliveryDesk.h"
#include "receipts/screens/delivery/DonorBox.h"
#include "ui/grid/Grid.h"

/// A list of the order or the sacrifice line under a donor box.
class DonorsListForm : public Form {
protected:
    DonorsListForm(const QString& caption, const GridSpec& grid, DonorBox::Named named);

    /// Reads the rows of the donor in the box.
    virtual void load() = 0;
    /// The first of the buttons is also what Enter does in the list.
    void layOut(const ActionSpec& show, const ui::Items& buttons);

    DonorBox donor;
    Grid grid;
};

/// Everybody who has receipts of the line, with their count and sum. Call layOut() with the line's own buttons.
class OrderersPage : public DonorsListForm {
protected:
    OrderersPage(const QString& caption, const DeliveryLine& line, DonorBox::Named named = DonorBox::Named::Plainly);

    /// An action on the donor of the current row, after which the list is read again.
    Action& donorAction(const ActionSpec& action, std::function<void(Id)> work);

private:
    void opened() override { load(); }
    void load() override;

    const DeliveryLine& line;
};

/// One donor's receipts of the line, each of which opens in the details.
class OrdererReceiptsForm : public DonorsListForm {
protected:
    enum class WithoutDonor { ListsNone, ListsAll };

    OrdererReceiptsForm(const QString& caption, const DeliveryDesk& desk, Id donorId, WithoutDonor withoutDonor);

private:
    void load() override;
    void showDetails();

    const DeliveryDesk& desk;
};
