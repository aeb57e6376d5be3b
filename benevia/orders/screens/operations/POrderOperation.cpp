#include "core/VRVar.h"
#include "donors/records/Donors.h"
#include "donors/records/Lookups.h"
#include "donors/records/Names.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "donors/screens/shared/DonorBatches.h"
#include "orders/records/OrderProgress.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/OrderDesk.h"
#include "orders/screens/ceremonies/Places.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/NoMatch.h"
#include "ui/patterns/OperationsPage.h"

namespace {

constexpr auto listFile = "Order/Report_POrderOperation.fr3";

GridColumns productColumns()
{
    return {col::number("ProductOrderId", "ردیف سفارش").count(),
            col::number("PersonId", "ش دهشمند"),
            col::text("DonorFullName", "دهشمند"),
            col::number("Mobile", "همراه"),
            col::number("OrderGhabzId", "ش قبض"),
            col::text("PersonName", "اهداکننده"),
            col::text("ArzeTasliatBe", "عرض تسلیت به"),
            col::date("Date", " تاریخ ثبت"),
            col::text("ProductTypeName", "نوع کالا"),
            col::text("ProductName", "نام کالا"),
            col::text("CeremonyTypeName", "نوع مراسم"),
            col::text("SendForHaftehStr", "ارسال برای هفته"),
            col::text("CeremonyOwnerName", "نام متوفی/صاحب مجلس"),
            col::money("ProductPrice", "مبلغ دریافتی").sum(),
            col::date("CeremonyDate", "تاریخ مراسم"),
            col::text("PlaceName", "مکان مراسم"),
            col::date("CeremonyTime", "زمان مراسم"),
            col::text("MamorErsal", "مامور ارسال"),
            col::text("ProductOrderStateName", "وضعیت")};
}

/// The names of the products of one type; for NULL, of all.
Choices productNames(const Value& type)
{
    return Sql("SELECT ProductName FROM Product WHERE ? GROUP BY ProductName ORDER BY MIN(ProductId)",
               allOf({type.isNull() ? Sql() : equals("ProductTypeId", type)}));
}

Batch stateBatch(const ActionSpec& action, ProductOrderState state)
{
    return {.action = action,
            .step = [state](const db::Row& order) { return orders::forceState(order.number("ProductOrderId"), state); },
            .done = "تغییر وضعیت انجام شد",
            .rereads = false,
            .allowsEmpty = true};
}

} // namespace

/// Finds the ordered products that were paid for, of any day, and works on the ticked ones.
class TPOrderOperationForm : public OperationsPage {
public:
    TPOrderOperationForm()
        : OperationsPage({.caption = "عملیات سفارشات",
                          .grid = {.columns = productColumns(), .search = GridSearch::Highlight, .sortable = false},
                          .show = {"aSearchProductOrder", "نمایش", "Ctrl+S"},
                          .back = "aReturn"})
    {
        addProductFilters();
        addDonorFilters();
        filters.newPage();
        addFurtherFilters();
        tellWhenNothingMatches(*this, grid, /*blink*/ true);

        Action& details =
            rowAction(*this, grid, {"aShowDetails", "نمایش قبض", {}, "document-preview"},
                      [](const db::Row& order) { orderDesk().showDetails(order.number("OrderGhabzId")); });
        grid.onEnter(details);

        const DonorBatches ready(batches);
        const ui::Item classification = ready.classificationMenu({.keepsTicks = true});
        findAction("aTagInsert")->setCaption("اضافه کردن کلیدواژه");
        const ui::Items states =
            batches.addAll({stateBatch({"aFinished", "تغییر وضعیت به انجام شده"}, ProductOrderState::Installed),
                            stateBatch({"aProgress", "تغییر وضعیت به انجام نشده"}, ProductOrderState::Printed)});
        layOut({details, ui::Menu("عملیات گروهی", states, "system-run"), classification, ready.excel(),
                ui::Menu("چاپ",
                         {action({"aPrintReport", "چاپ", "Ctrl+P"}, [this] { print(); }),
                          ready.designer({"aEditReport", "ویرایش گزارش"}, listFile)},
                         "document-print")});
    }

private:
    Sql statement(const Sql& where) const override
    {
        return orders::products(allOf({orders::priced(), where}))
            .readingWhole(orders::anyOrderReads, orders::whyAnyOrder);
    }

    void addProductFilters()
    {
        filters.year("Year", "سال:", "OrderGhabz.Year").ticked();
        Filter& type = filters.lookup("ProductType", "نوع کالا:", {}, orders::productTypes()).keepsInput();
        type.where([&type](const Value&) { return equals("ProductTypeName", type.input().text()); });
        filters.lookup("Product", "نام کالا:", "ProductName").follows(type, productNames);
        filters.lookup("State", "وضعیت:", "ProductOrder.ProductOrderStateId", orders::productStates()).keepsInput();
        filters.equal("CeremonyDate", "تاریخ مراسم:", "CeremonyDate", Typed::Date).startsAt(TodaySolarDate);
        filters.lookup("CeremonyType", "نوع مراسم:", "Ceremony.CeremonyTypeId", orders::ceremonyTypes());

        Filter& price = filters.range("Price", "قیمت از :", "ProductPrice", Typed::Money);
        price.onlyIf([&from = price.input(0), &to = price.input(1)] {
            const bool inverted = !to.isEmpty() && from.value().number() > to.value().number();
            if (inverted)
                showError("مقدار آغازین نباید بزرگتر از مقدار پایانی باشد");
            return !inverted;
        });

        Field& place = filters.contains("Place", "مکان:", {"PlaceName"}).input();
        place.addButton(action({"aPlaceSearch", "?", "Ctrl+F"}, [&place] {
            if (const auto found = TLib::ShowDialog<TPlaceSearchForm>())
                place.changeTo(db::find("Place", "PlaceId", *found)["PlaceName"]);
        }));
    }

    void addDonorFilters()
    {
        Field& donor = filters.equal("Person", "ش دهشمند:", "OrderGhabz.PersonId").keepsInput().input();
        Field& name = filters.contains("DonorName", "نام دهشمند:", {nameAndFamily("Person")}).input();
        donor.onChange([&] { name.setValue(donors::fullName(donors::read(donor.value().number()))); });
        donor.addButton(action({"aSeracDonor", "؟", "Ctrl+F", "edit-find"}, [&donor] {
            if (const auto found = TLib::ShowDialog<TDonorSearchForm>({.DonorSearchHighlightCash = true}))
                donor.changeTo(*found);
        }));
    }

    void addFurtherFilters()
    {
        filters.contains("Owner", "متوفی:", {"CeremonyOwnerName"});
        filters.contains("PersonName", "اهدا کننده:", {"PersonName"});
        filters.range("Date", "تاریخ ثبت:", "OrderGhabz.Date", Typed::Date);
        Field& agent = filters
                           .lookup("Mamor", "مامور ارسال :", "ProductOrder.MamorId",
                                   lookups::agents(AgentRole::Deliverer, lookups::All))
                           .input();
        fields().find("MamorCheck")->onChange([&agent] { static_cast<ComboField&>(agent).setIndex(1); });
        filters.lookup("NahveSefaresh", "نحوه سفارش :", "OrderGhabz.NahveSefareshId", orders::channels());
    }

    void print()
    {
        if (grid.tickedCount() > 0)
            grid.reload(); // a change of state leaves the old one in the grid
        if (grid.isEmpty())
            return showError("داده ای جهت چاپ وجود ندارد");
        if (grid.tickedCount() > 0)
            report::preview(
                report::Report::file(listFile).data("frxDBDataset1", orders::withPrintTexts(grid.tickedRows())));
    }
};

const Screen<TPOrderOperationForm> registered("POrderOperationForm", Line::Orders, Opens::AsPage);
