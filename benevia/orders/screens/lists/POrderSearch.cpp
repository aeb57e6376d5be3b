#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "donors/records/Names.h"
#include "orders/records/OrderQueries.h"
#include "orders/records/Products.h"
#include "orders/screens/OrderColumns.h"
#include "orders/screens/OrderDesk.h"
#include "orders/screens/ceremonies/CeremonyOwners.h"
#include "receipts/screens/delivery/ReceiptFilters.h"
#include "ui/Screens.h"
#include "ui/fields/LookupField.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/NoMatch.h"

/// Finds ordered products, and opens their receipts.
class TPOrderSearchForm : public ListForm {
public:
    TPOrderSearchForm();

private:
    Sql statement(const Sql& where) const override;
    void addPriceFilter();
    void addOwnerFilter();

    LookupField owner{this, "OwnerCombo", {}, {.stored = false}};
};

const Screen<TPOrderSearchForm> registered("POrderSearchForm", Line::Orders, Opens::AsPage);

TPOrderSearchForm::TPOrderSearchForm()
    : ListForm({.caption = "جستجو سفارشات",
                .grid = {.columns = orderColumns({"OrderGhabzNo", "ProductOrderId", "DonorFullName", "PersonName",
                                                  "Date", "ProductTypeName", "ProductName", "CeremonyTypeName",
                                                  "SendForHaftehStr", "CeremonyOwnerName", "ProductPrice",
                                                  "CeremonyDate", "PlaceName", "CeremonyTime", "POrderStateStr"}),
                         .key = "ProductOrderId",
                         .frozen = 3},
                .search = {"aSearch", "نمایش", "Ctrl+S"},
                .searchesAtOnce = false,
                .tickBoxes = true,
                .filterColumns = 4,
                .countCaption = "تعداد: "})
{
    filters.equal("CeremonyDate", "تاریخ مراسم:", "Ceremony.CeremonyDate", Typed::Date)
        .startsAt(TodaySolarDate)
        .keepsInput();
    filters.lookup("CeremonyType", "نوع مراسم:", "Ceremony.CeremonyTypeId", orders::ceremonyTypes()).keepsInput();
    addOwnerFilter();
    filters.lookup("Place", "مکان:", "Ceremony.PlaceId", lookups::namesOf("Place")).keepsInput();
    Filter& type =
        filters.lookup("ProductType", "نوع کالا:", "Product.ProductTypeId", orders::productTypes()).keepsInput();
    filters.lookup("Product", "نام کالا:", "ProductOrder.ProductId").follows(type, products::ofType);
    addPriceFilter();
    filters.range("Date", "تاریخ ثبت:", "OrderGhabz.Date", Typed::Date).keepsInput();
    ReceiptFilters(this, filters, orderLine()).donor().keepsInput();
    filters
        .oneOf("State",
               "وضعیت:", {{"انجام نشده", Sql("NOT (?)", orders::finished())}, {"انجام شده", orders::finished()}})
        .keepsInput();

    Action& details = rowAction({"aGhabzDetails", "جزئیات قبض", "Ctrl+E", "document-preview"},
                                [](const db::Row& order) { orderDesk().showDetails(order.number("OrderGhabzId")); });
    grid.onEnter(details);
    tellWhenNothingMatches(*this, grid);
    layOut({details});
}

void TPOrderSearchForm::addPriceFilter()
{
    Filter& price = filters.range("Price", "قیمت از", "ProductOrder.ProductPrice", Typed::Money).keepsInput();
    price.onlyIf([&price] {
        const Value highest = price.input(1).value();
        const bool reversed = !highest.isNull() && price.input(0).value().number() > highest.number();
        if (reversed)
            showError("مقدار آغازین نباید بزرگتر از مقدار پایانی باشد");
        return !reversed;
    });
}

void TPOrderSearchForm::addOwnerFilter()
{
    owner.searchesWith(action({.name = "aSearchCeremonyOwner", .caption = "?", .hint = "جستجوی نام مراسم"}, [this] {
        constexpr NameOf ownerName{"CeremonyOwner", "CeremonyOwnerId", "CeremonyOwnerName"};
        if (const auto found = TLib::ShowDialog<TCeremonyOwnerSearchForm>())
            owner.hold(*found, ownerName(*found));
    }));
    filters.custom("Owner", "نام مراسم:", {&owner}, [] { return Sql(); }).keepsInput();
}

Sql TPOrderSearchForm::statement(const Sql& where) const
{
    // Unlike the other filters, the owner's counts even while it is empty, and then finds nothing.
    const Sql ofOwner = owner.isEnabled() ? equals("Ceremony.CeremonyOwnerId", owner.id()) : Sql();
    return orders::products(allOf({orders::priced(), ofOwner, where}))
        .readingWhole(orders::anyOrderReads, orders::whyAnyOrder);
}
