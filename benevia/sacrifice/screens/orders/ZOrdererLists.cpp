#include "donors/records/Names.h"
#include "receipts/screens/delivery/OrdererLists.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhColumns.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "ui/Screens.h"

#include <QLabel>

/// One donor's sacrifice receipts.
class TZOrdererGhabzListForm : public OrdererReceiptsForm {
public:
    struct Input {
        Id ZOrdererGhabzPersonId = 0; ///< 0 lists everybody's.
    };

    explicit TZOrdererGhabzListForm(const Input& input)
        : OrdererReceiptsForm("قبوض ذبح دهشمند", sacrificeDesk(), input.ZOrdererGhabzPersonId, WithoutDonor::ListsAll)
    {
    }
};

/// One donor's order lines.
class TDonorZOrderListForm : public Form {
public:
    struct Input {
        Id DonorZOrderPersonId = 0;
    };

    explicit TDonorZOrderListForm(const Input& input) : Form("سفارشات ذبح دهشمند"), donor(input.DonorZOrderPersonId)
    {
        Action& show = action({"aSearch", "نمایش", "Ctrl+F"}, [this] { grid.reload(); });

        using namespace ui;
        setDialogSize(1100, 520);
        setContent(Column{Group({}, Row{Grow(donorName), show}), Grow(grid),
                          Buttons{grid.newCountLabel(), Stretch(), returnAction()}});
    }

private:
    void opened() override
    {
        donorName.setValue(names::donor(donor));
        grid.load(zebh::orders(equals("ZebhGhabz.PersonId", donor)));
    }

    const Id donor;
    ValueLabel donorName{this, "DonorEdit", "دهشمند :"};
    Grid grid{this,
              {.columns = zebhColumns({"ZebhOrderId", "Date", "ZebhBabatName", "AnimalTypeName", "IsLiveStr",
                                       "IsCompleteStr", "ZebhPrice", "Weight", "ZebhForyStr", "ZebhInPlaceStr",
                                       "ZebhDate", "ZebhTime", "ZebhAddress", "ZebhInPlacePrice"})}};
};

/// Everybody who has ordered a sacrifice.
class TZOrdererListForm : public OrderersPage {
public:
    TZOrdererListForm() : OrderersPage("سفارش دهندگان ذبح", sacrificeLine())
    {
        layOut({"aShow", "نمایش"}, {donorAction({"aDonorGhabz", "مشاهده قبوض دهشمند", "", "document-preview"},
                                                [](Id donor) { TLib::ShowDialog<TZOrdererGhabzListForm>({donor}); }),
                                    donorAction({"aDonorOrders", "سفارشات ذبح دهشمند", "", "view-list-details"},
                                                [](Id donor) { TLib::ShowDialog<TDonorZOrderListForm>({donor}); })});
    }
};

const Screen<TZOrdererListForm> orderers("ZOrdererListForm", Line::Sacrifice, Opens::AsPage);
const Screen<TZOrdererGhabzListForm> receipts("ZOrdererGhabzListForm", Line::Sacrifice, Opens::AsDialog, {101});
const Screen<TDonorZOrderListForm> orderLines("DonorZOrderListForm", Line::Sacrifice, Opens::AsDialog, {101});
