#include "core/Prompts.h"
#include "core/VRVar.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/ceremonies/CeremonyOwners.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/patterns/Filters.h"

#include <QLabel>

/// What was sent to the ceremonies of one owner, to be handed to the family.
class TCeremonyOwnerReportForm : public Form {
public:
    struct Input {
        Id CeremonyOwnerId = 0; ///< Shown at once.
    };

    explicit TCeremonyOwnerReportForm(Input input) : Form("گزارش بر اساس مرحوم/صاحب مجلس"), owner(input.CeremonyOwnerId)
    {
        Action& pick = action({"aSearchCeremonyOwner", "?", "Ctrl+F"}, [this] {
            if (const auto found = TLib::ShowDialog<TCeremonyOwnerSearchForm>()) {
                owner = *found;
                showOrders();
            }
        });
        ownerName.addButton(pick);
        pick.setScope(this);
        filters.equal("Date", "تاریخ مراسم:", "CeremonyDate", Typed::Date).startsAt(TodaySolarDate);

        setDialogSize(900, 560);
        using namespace ui;
        setContent(Column{
            Group({}, Row{Grow(ownerName), filters.panel(1),
                          action({"aShow", "نمایش", {}, "view-filter", Tone::Main}, [this] { showOrders(); })}),
            Grow(grid),
            Buttons{grid.newCountLabel("تعداد: "), Stretch(), action({"aPrint", "چاپ", "Ctrl+P"}, [this] { print(); }),
                    action({"aEditReport", "ویرایش گزارش", {}, "document-edit-sign"}, [] { report::design(file); }),
                    returnAction()},
        });
    }

private:
    static constexpr auto file = "Order/Report_CeremonyOwnerReport.fr3";

    void opened() override
    {
        if (owner != 0)
            showOrders();
    }

    void showOrders()
    {
        if (owner == 0)
            return warn("ابتدا مرحوم/صاحب مجلس را انتخاب کنید");
        ownerName.load(db::find("CeremonyOwner", "CeremonyOwnerId", owner));
        grid.load(orders::products(allOf(
            {equals("Ceremony.CeremonyOwnerId", owner), orders::priced(), orders::onLiveReceipt(), filters.where()})));
        info().display(grid.isEmpty() ? "هیچ سفارشی یافت نشد" : "", theme::red);
    }

    void print()
    {
        if (grid.isEmpty())
            return warn("داده ای جهت چاپ وجود ندارد");
        report::preview(report::Report::file(file)
                            .data("frxDBDataset1", orders::withPrintTexts(grid.shownRows()))
                            .set("CeremonyOwnerName", ownerName.text())
                            .set("CharityName", OrganizationName));
    }

    Id owner;
    TextField ownerName{this, "CeremonyOwnerName", "مرحوم/صاحب مجلس :", {.readOnly = true}};
    Filters filters{this};
    Grid grid{this,
              {.columns = {col::text("PersonName", "اهداکننده"), col::text("CeremonyTypeName", "نوع مراسم"),
                           col::text("ProductName", "نام کالا"), col::text("ProductTypeName", "نوع کالا"),
                           col::money("ProductPrice", "مبلغ دریافتی"), col::date("CeremonyDate", "تاریخ مراسم")},
               .key = "ProductOrderId"}};
};

const Screen<TCeremonyOwnerReportForm> registered("CeremonyOwnerReportForm", Line::Orders, Opens::AsDialog, {101});
