#include "receipts/screens/delivery/ReceiptFilters.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhColumns.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "sacrifice/screens/orders/OrderFilters.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/NoMatch.h"

namespace {

GridColumns columns()
{
    return GridColumns{zebhColumn("ZebhGhabzNo", "ش قبض")} +
           zebhColumns({"ZebhOrderId", "PersonFullName", "Date", "Babat", "ZebhBabatName"}) +
           GridColumns{zebhColumn("AnimalTypeName", "دام")} +
           zebhColumns({"ZebhNumber", "IsLiveStr", "IsCompleteStr", "ZebhPrice", "Weight", "ZebhForyStr",
                        "ZebhInPlaceStr", "ZebhStateStr", "ZebhDate", "ZebhTime", "ZebhAddress", "ZebhInPlacePrice"});
}

} // namespace

/// Finds order lines by what was sacrificed, and how.
class TZOrderSearchForm : public ListForm {
public:
    TZOrderSearchForm()
        : ListForm({.caption = "جستجوی سفارش ها",
                    .grid = {.columns = columns(), .key = "ZebhOrderId", .search = GridSearch::Filter},
                    .search = {"aSearch", "نمایش", "Ctrl+Enter"},
                    .searchesAtOnce = false,
                    .tickBoxes = true,
                    .filterColumns = 4,
                    .countCaption = "تعداد: "})
    {
        addFilters();
        Action& details =
            rowAction({"aEdit", "نمایش جزئیات قبض", "Ctrl+E", "document-preview"},
                      [](const db::Row& line) { sacrificeDesk().showDetails(line.number("ZebhGhabzId")); });
        tellWhenNothingMatches(*this, grid.onEnter(details));
        layOut({details});
        filters.onEnter(*findAction("aSearch"));
    }

private:
    Sql statement(const Sql& where) const override
    {
        return zebh::orders(where).readingWhole(zebh::anyReceiptReads, zebh::whyAnyReceipt);
    }

    void addFilters()
    {
        ReceiptFilters usual(this, filters, sacrificeLine());
        Filter& donor = usual.donor().keepsInput();
        // An unknown donor is passed over; a number too long to be anybody's finds nothing.
        donor.onlyIf([&donor] { return !donor.input(1).isEmpty() || donor.value().isNull(); });
        filters.lookup("ZebhBabat", "نوع ذبح :", "ZebhOrder.ZebhBabatId", zebh::purposes()).keepsInput();
        filters.lookup("Animal", "نوع دام :", "ZebhOrder.AnimalTypeId", zebh::animals()).keepsInput();
        usual.days("Date", "تاریخ ثبت از", "ZebhGhabz.Date").keepsInput();
        addEither("ZebhInPlace", "ذبح در محل :", {{1, "بله"}, {0, "خیر"}});
        addEither("ZebhFory", "ذبح فوری :", {{1, "بله"}, {0, "خیر"}});
        usual.days("ZebhDate", "تاریخ ذبح از", "ZebhDate").keepsInput();
        addSacrificeTimeFilter(filters).keepsInput();
        addEither("ZebhState", "وضعیت :", {{1, "انجام شده"}, {0, "انجام نشده"}});
        filters.range("Price", "قیمت از ", "ZebhPrice", Typed::Money).keepsInput();
        addEither("IsLive", "شیوه دریافت :", {{0, "وجه نقد"}, {1, "زنده"}});
        addEither("IsComplete", "نوع مشارکت :", {{1, "کامل"}, {0, "مشارکتی"}});
    }

    void addEither(const QString& flag, const QString& caption, const Choices& choices)
    {
        auto& radio = add<RadioField>(flag + "Radio", {}, choices, {.stored = false});
        filters.custom(flag, caption, {&radio}, [flag, &radio] { return equals(flag, radio.value()); }).keepsInput();
        radio.selectFirst();
    }
};

const Screen<TZOrderSearchForm> registered("ZOrderSearchForm", Line::Sacrifice, Opens::AsPage);
