#include "core/VRVar.h"
#include "frame/records/Users.h"
#include "oneoff/screens/CashDesk.h"
#include "oneoff/screens/lists/CashColumns.h"
#include "oneoff/screens/lists/DonorCashList.h"
#include "oneoff/screens/receipt/CashEdit.h"
#include "receipts/screens/delivery/ReceiptFilters.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns columns()
{
    return cashColumns({"CashNo", "CashId"}) +
           GridColumns{cashColumn("CashStateName").footer("جمع كل به ريال :"), cashColumn("Amount").sum()} +
           cashColumns({"PersonId", "DonorStr", "Babat", "HesabName", "Date", "PardakhtTypeName", "Ehdakonandeh",
                        "GirandehName"});
}

} // namespace

/// The day's work: it opens on the receipts that the user has issued today.
class TCashListForm : public ListForm {
public:
    TCashListForm()
        : ListForm({.caption = "ليست قبوض",
                    .grid = {.columns = columns(), .key = "CashId"},
                    .search = {"Refresh", "فيلتر"},
                    .tickBoxes = true,
                    .filterColumns = 4})
    {
        ReceiptFilters usual(this, filters, oneOffLine(), Compared::StrictWithEnds);
        usual.issuer("کاربر :").startsAt(CurrentUserId).ticked();
        usual.state("وضعيت :");
        usual.date("Date", "تاريخ صدور :").startsAt(TodaySolarDate).ticked();

        Action& enter = action({"New", "جديد", "Ins"}, [this] { enterReceipt(); });
        Action& details = rowAction({"MoreInfo", "مشاهده جزئیات", "", "document-preview"},
                                    [](const db::Row& receipt) { oneOffDesk().showDetails(receipt.number("CashId")); });
        Action& ofDonor = rowAction({"AGhabzDonor", "نمایش قبوض دهشمند", "", "user-identity"}, showReceiptsOfDonor);
        grid.onEnter(details);
        layOut({enter, details, ofDonor}, {ui::Stretch(), ui::Text("لیست قبوض موردی", ui::TextRole::Heading)});
        setFirstFocus(&grid);
    }

private:
    Sql statement(const Sql& where) const override
    {
        requireSoundCriteria(fields());
        return cash::receipts(where, "Cash.CashId DESC").readingWhole("Cash|Person", cash::whyAnyReceipt);
    }

    void enterReceipt()
    {
        if (const auto saved = TLib::ShowDialog<TCashEditForm>())
            oneOffDesk().showDetails(*saved);
        search();
    }
};

const Screen<TCashListForm> registered("CashListForm", Line::OneOff, Opens::AsPage);
