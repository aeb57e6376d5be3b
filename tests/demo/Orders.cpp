#include "demo/Chapters.h"
#include "demo/Receipts.h"

namespace demo {
namespace {

enum ProductState { Printed, Installed, Sent, Returned, Registered, InPreparation };

struct Item {
    Id product;
    ProductState state;
    Id seventhDay = 0; ///< The ceremony that it goes on to, as a companion order.
};

struct Order {
    OfficeReceipt receipt;
    Id ceremony;
    std::vector<Item> items;
};

const std::vector<Order> orders = {
    {{101, 101, 0, State::InCollection, 1}, 101, {{1, Registered, 201}, {3, InPreparation}}},
    {{201, 101, 0, State::Draft, 0}, 301, {{2, Registered}}},
    {{301, 301, 0, State::Paid, 1}, 101, {{2, Printed}, {3, Installed}}},
    {{401, 701, 1, State::Paid, 4}, 101, {{1, Sent}}},
    {{501, 1801, 0, State::InCollection, 4}, 301, {{1, Registered}, {2, Returned}}},
    {{601, 2201, 2, State::Cancelled, 0}, 301, {{3, Registered}}},
    {{701, 101, 21, State::Paid, 1}, 501, {{4, Returned}}},
    {{801, 2601, 22, State::Paid, 0}, 501, {{4, Returned}, {5, Sent}}},
};

void insertCatalogue()
{
    insertNames("NahveSefaresh", {"حضوری", "تلفنی", "پیام رسان"});
    insertRows("ProductType", {"ProductTypeId", "ProductTypeName", "TabrikTasliat"},
               {{11, "تاج گل تسلیت", 0}, {12, "استند تسلیت", 0}, {13, "استند تبریک", 1}});
    insertRows("Product", {"ProductId", "ProductTypeId", "ProductName", "Price", "ProductState", "OrderId"},
               {
                   {1, 11, "تاج گل دو طبقه", 15'000'000, 1, 1},
                   {2, 11, "تاج گل یک طبقه", 9'000'000, 1, 2},
                   {3, 12, "استند یاس", 5'000'000, 1, 3},
                   {4, 13, "استند بهار", 7'000'000, 1, 4},
                   {5, 13, "استند شادباش", 4'000'000, 0, 5},
               });
}

void insertCeremonies()
{
    const db::Columns atBranch = {{"BranchId", 1}};
    insertNames("CeremonyGroup", {"گروه یک", "گروه دو"});
    db::insert("CeremonyType", {{"CeremonyTypeId", 11}, {"CeremonyTypeName", "جشن ازدواج"}, {"TabrikTasliat", 1}});
    insertRows("CeremonyOwner", {"CeremonyOwnerId", "CeremonyOwnerName", "RecordDate"},
               {
                   {101, "حاج تقی کاظمی", daysAgo(2)},
                   {201, "بانو صدیقه نوری", daysAgo(2)},
                   {301, "خانواده رستمی", daysAgo(25)},
               },
               atBranch);
    insertRows("Place", {"PlaceId", "PlaceName", "PlaceAddress", "PlacePhone", "PlaceState"},
               {
                   {101, "مسجد جامع", "خیابان آزادی، میدان مسجد", "02100070001", 1},
                   {201, "حسینیه نور", "خیابان سعدی، نبش کوچه سوم", "02100070002", 1},
                   {301, "تالار بهار", "خیابان بهار، پلاک 40", "02100070003", 1},
                   {401, "تالار قدیم شهر", "بازار قدیم", "02100070004", 0},
               },
               atBranch);
    // 401 still lacks its place and time, for the seventh-day alarm.
    insertRows("Ceremony",
               {"CeremonyId", "CeremonyTypeId", "CeremonyOwnerId", "PlaceId", "CeremonyDate", "CeremonyTime",
                "CeremonyGroupId"},
               {
                   {101, 1, 101, 101, daysAgo(0), "14:00-16:00", 1},
                   {201, 2, 101, 101, daysAgo(-4), "15:00-16:30", 1},
                   {301, 1, 201, 201, daysAgo(0), "09:30-11:00", 2},
                   {401, 2, 201, none, daysAgo(-1), none, none},
                   {501, 11, 301, 301, daysAgo(20), "19:00", 1},
               },
               atBranch);
}

QString captionOf(Id ceremony)
{
    return db::queryValue(Sql("SELECT CeremonyTypeName || '*' || CeremonyOwnerName || '*' || CeremonyDate || '*' "
                              "|| PlaceName || '*ساعت' || CeremonyTime FROM Ceremony "
                              "JOIN CeremonyType USING (CeremonyTypeId) JOIN CeremonyOwner USING (CeremonyOwnerId) "
                              "JOIN Place USING (PlaceId) WHERE CeremonyId = ?",
                              ceremony))
        .text();
}

void insertOrder(const Order& order)
{
    const OfficeReceipt& receipt = order.receipt;
    std::vector<db::Columns> lines;
    Rials total = 0;
    for (const Item& item : order.items) {
        const Rials price = db::find("Product", "ProductId", item.product).number("Price");
        const auto addLine = [&](Id ceremony, Rials charged, ProductState state, bool goesOn) {
            lines.push_back({{"OrderGhabzId", receipt.id},
                             {"ProductId", item.product},
                             {"CeremonyId", ceremony},
                             {"PersonName", donor(receipt.donor).fullName},
                             {"ArzeTasliatBe", "خانواده محترم"},
                             {"ProductPrice", charged},
                             {"SendForHafteh", goesOn},
                             {"SendForHaftehPrice", 0},
                             {"ProductOrderStateId", state},
                             {"MamorId", state == Sent || state == Returned ? 4 : 0}});
        };
        addLine(order.ceremony, price, item.state, item.seventhDay != 0);
        if (item.seventhDay != 0)
            addLine(item.seventhDay, 0, Printed, false);
        total += price;
    }

    insertReceipt(AccType::Order, receipt, total, captionOf(order.ceremony),
                  {{"Number", lines.size()}, {"NahveSefareshId", receipt.id / 100 % 3 + 1}});
    for (const db::Columns& line : lines)
        db::insertAtBranch("ProductOrder", "ProductOrderId", madeOn(daysAgo(receipt.age)) + line);
}

} // namespace

void fillOrders()
{
    insertCatalogue();
    insertCeremonies();
    for (const Order& order : orders)
        insertOrder(order);
}

} // namespace demo
