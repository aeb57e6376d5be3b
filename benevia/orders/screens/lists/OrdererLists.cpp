// The orders as seen from the donor's side: who has ordered, and one donor's receipts and products.

#include "receipts/screens/delivery/OrdererLists.h"

#include "donors/records/Names.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/OrderColumns.h"
#include "orders/screens/OrderDesk.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QLabel>

class TOrdererGhabzListForm : public OrdererReceiptsForm {
public:
    struct Input {
        Id OrdererGhabzListPersonId = 0;
    };

    explicit TOrdererGhabzListForm(Input input)
        : OrdererReceiptsForm("قبوض تاج گل دهشمند", orderDesk(), input.OrdererGhabzListPersonId,
                              WithoutDonor::ListsNone)
    {
    }
};

class TDonorPOrderListForm : public Form {
public:
    struct Input {
        Id DonorPOrderListPersonId = 0;
    };

    explicit TDonorPOrderListForm(Input input) : Form("سفارشات تاج گل دهشمند"), donor(input.DonorPOrderListPersonId)
    {
        Action& show = action({"aShow", "نمایش", "Ctrl+F", {}, Tone::Main}, [this] { load(); });

        using namespace ui;
        setDialogSize(1100, 560);
        setContent(Column{Group({}, Row{Grow(name), show}), Grow(grid),
                          Buttons{grid.newCountLabel(), Stretch(), returnAction()}});
    }

private:
    void opened() override
    {
        name.setValue(names::donor(donor));
        load();
    }

    void load()
    {
        grid.load(orders::products(equals("OrderGhabz.PersonId", donor)));
        info().display(grid.isEmpty() ? "سفارشی توسط این دهشمند ثبت نشده است." : "", theme::red);
    }

    Id donor;
    ValueLabel name{this, "DonorEdit", "دهشمند :"};
    Grid grid{this,
              {.columns = orderColumns({"ProductOrderId", "Date", "PersonName", "CeremonyTypeName", "CeremonyOwnerName",
                                        "PlaceName", "CeremonyDate", "CeremonyTime", "ProductTypeName", "ProductName",
                                        "ProductPrice"})}};
};

class TPOrdererListForm : public OrderersPage {
public:
    TPOrdererListForm() : OrderersPage("سفارش دهندگان", orderLine(), DonorBox::Named::WithTitles)
    {
        layOut({"aShowDonorGhabzs", "نمایش", "Ctrl+F"},
               {donorAction({"aDonorGhabzs", "مشاهده قبوض دهشمند", "", "view-list-details"},
                            [](Id donor) { TLib::ShowDialog<TOrdererGhabzListForm>({donor}); }),
                donorAction({"aDonorPOrders", "سفارشات تاج گل دهشمند", "", "view-list-text"},
                            [](Id donor) { TLib::ShowDialog<TDonorPOrderListForm>({donor}); }),
                donorAction({"aPersonDoc", "مشاهده پرونده دهشمند", "", "user-identity"},
                            [](Id donor) { TLib::ShowDialog("PersonDocForm", donor); })});
    }
};

const Screen<TPOrdererListForm> orderers("POrdererListForm", Line::Orders, Opens::AsPage);
const Screen<TOrdererGhabzListForm> receipts("OrdererGhabzListForm", Line::Orders, Opens::AsDialog, {101});
const Screen<TDonorPOrderListForm> ordered("DonorPOrderListForm", Line::Orders, Opens::AsDialog, {101});
