#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/Receipts.h"

namespace demo {
namespace {

enum Purpose { Plain, Aghigheh, Vow };
enum Animal { Sheep = 1, Cow, Camel, Hen };

const std::map<Animal, Rials> prices = {
    {Sheep, 120'000'000}, {Cow, 950'000'000}, {Camel, 1'400'000'000}, {Hen, 3'500'000}};

struct Subscription {
    Id id;
    Id donor;
    PeriodType every;
    Animal animal;
    int count;
    State receipt; ///< Of the current period.
};

const std::vector<Subscription> subscriptions = {
    {1, 101, PeriodType::Monthly, Hen, 4, State::Paid},
    {2, 501, PeriodType::Quarterly, Sheep, 1, State::Paid},
    {3, 1901, PeriodType::Monthly, Sheep, 1, State::InCollection},
    {4, 2901, PeriodType::Monthly, Hen, 10, State::InCollection},
    {5, 3101, PeriodType::SixMonthly, Sheep, 2, State::Cancelled},
};

struct Order {
    OfficeReceipt receipt;
    Purpose purpose;
    Animal animal;
    int count;
};

const std::vector<Order> orders = {
    {{101, 101, 0, State::InCollection, 1}, Aghigheh, Sheep, 1},
    {{201, 101, 0, State::Draft, 0}, Vow, Hen, 5},
    {{301, 401, 0, State::Paid, 1}, Plain, Sheep, 2},
    {{401, 1001, 6, State::Paid, 4}, Vow, Sheep, 1},
    {{501, 2301, 18, State::Cancelled, 0}, Plain, Cow, 1},
    {{601, 2001, 40, State::Paid, 0}, Aghigheh, Sheep, 1},
};

/// The key of an order line is that of its receipt.
void insertOrderLine(const OfficeReceipt& receipt, const db::Columns& columns)
{
    db::insert("ZebhOrder", madeOn(daysAgo(receipt.age)) + columns +
                                db::Columns{{"ZebhOrderId", receipt.id},
                                            {"ZebhGhabzId", receipt.id},
                                            {"BranchId", 1},
                                            {"ZebhState", receipt.state == State::Paid && receipt.age > 0}});
}

void insertOrder(const Order& order, const QString& purpose, const db::Columns& particular)
{
    const Rials price = prices.at(order.animal) * order.count;
    insertReceipt(AccType::Zebh, order.receipt, price, purpose, particular);
    insertOrderLine(order.receipt, {{"ZebhBabatId", order.purpose},
                                    {"AnimalTypeId", order.animal},
                                    {"IsComplete", true},
                                    {"ZebhNumber", order.count},
                                    {"ZebhPrice", price}});
}

void takeOfficeOrders()
{
    const db::Columns atOffice = {{"GhabzTypeId", 7}, {"MonthTypeId", 7}, {"Number", 1}};
    for (const Order& order : orders) {
        const QString purpose = db::find("ZebhBabat", "ZebhBabatId", order.purpose).text("ZebhBabatName");
        const QString animal = db::find("AnimalType", "AnimalTypeId", order.animal).text("AnimalTypeName");
        insertOrder(order, QString("%1 %2 %3").arg(purpose).arg(order.count).arg(animal), atOffice);
    }
    db::update("ZebhOrder",
               {{"ZebhFory", true},
                {"ZebhInPlace", true},
                {"ZebhDate", daysAgo(-1)},
                {"ZebhTime", "09:30"},
                {"ZebhAddress", donor(sampleDonor).address}},
               equals("ZebhOrderId", sampleSacrificeOrder));

    const OfficeReceipt meat = {701, 2101, 3, State::Paid, 0};
    insertReceipt(AccType::Zebh, meat, 90'000'000, "تحویل 12 کیلوگرم گوشت گوسفند", atOffice);
    insertOrderLine(meat, {{"ZebhBabatId", Plain}, {"AnimalTypeId", Sheep}, {"IsLive", true}, {"Weight", 12}});
}

void subscribe(const Subscription& subscription, Id receipt)
{
    const Donor giver = donor(subscription.donor);
    const DatedPeriod period = periodsAgo(subscription.every, 0);
    db::insert("ZebhEshterak", madeOn(period.firstDay) + db::Columns{
                                                             {"ZebhEshterakId", subscription.id},
                                                             {"PersonId", giver.id},
                                                             {"Ehdakonandeh", giver.fullName},
                                                             {"GhabzTypeId", subscription.every},
                                                             {"ZebhBabatId", Plain},
                                                             {"AnimalTypeId", subscription.animal},
                                                             {"ZebhPrice", prices.at(subscription.animal)},
                                                             {"ZebhNumber", subscription.count},
                                                             {"StreetId", giver.street.id},
                                                             {"MamorSabtId", giver.street.deliverer},
                                                             {"InsertDate", period.firstDay},
                                                             {"Address", giver.address},
                                                             {"Tell", giver.phone},
                                                             {"Mobile", giver.mobile},
                                                         });

    const int age = solarTextToDate(period.firstDay).daysTo(solarTextToDate(daysAgo(0)));
    insertOrder({{receipt, giver.id, age, subscription.receipt, giver.street.deliverer},
                 Plain,
                 subscription.animal,
                 subscription.count},
                period.wording,
                {{"GhabzTypeId", subscription.every},
                 {"MonthTypeId", period.code},
                 {"Number", subscription.count},
                 {"StreetId", giver.street.id}});
}

} // namespace

void fillSacrifice()
{
    db::insert("ZebhBabat", {{"ZebhBabatId", Vow}, {"ZebhBabatName", "نذر"}});
    db::insert("AnimalType", {{"AnimalTypeId", Hen}, {"AnimalTypeName", "مرغ"}});
    for (const Purpose purpose : {Plain, Aghigheh, Vow})
        for (const auto& [animal, price] : prices)
            if (purpose != Aghigheh || animal != Hen)
                db::insertNumbered("BabatAnimal", "BabatAnimalId",
                                   {{"ZebhBabatId", purpose}, {"AnimalTypeId", animal}, {"BabatAnimalPrice", price}});

    takeOfficeOrders();
    for (const Subscription& subscription : subscriptions)
        subscribe(subscription, db::nextBranchKey("ZebhGhabz", "ZebhGhabzId"));
    db::update("ZebhEshterak",
               {{"EshterakState", false},
                {"HazfDate", daysAgo(0)},
                {"HazfTypeId", 3},
                {"MamorHazfId", sampleAgent},
                {"ReActiveDate", daysAgo(-45)}},
               "ZebhEshterakId = 5");
}

} // namespace demo
