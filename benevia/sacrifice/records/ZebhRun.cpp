#include "sacrifice/records/ZebhRun.h"

#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "sacrifice/records/ZebhGhabzClass.h"
#include "sacrifice/records/ZebhSubscriptions.h"

#include <set>

namespace zebh {
namespace {

TZebhOrder orderOf(const db::Row& subscription)
{
    const auto total = totalPrice(subscription.number("ZebhPrice"), subscription.number("ZebhNumber"));
    if (!total)
        throw Refusal("مبلغ اشتراک " + subscription.text("ZebhEshterakId") + " بیش از حد مجاز است");

    TZebhOrder order;
    order.Add();
    order.ZebhBabatId = subscription.number("ZebhBabatId");
    order.AnimalTypeId = subscription.number("AnimalTypeId");
    order.IsComplete = true;
    order.ZebhNumber = subscription.number("ZebhNumber");
    order.ZebhPrice = *total;
    return order;
}

/// The `subscription` brings its donor's contacts with it, as they are in the receipt's own transaction.
TZebhGhabz receiptOf(const db::Row& subscription, const BilledPeriod& period, Rials amount)
{
    TZebhGhabz receipt;
    receipt.Add();
    receipt.Year = period.year;
    receipt.GhabzTypeId = period.type;
    receipt.MonthTypeId = period.code;
    receipt.Babat = period.babat;
    receipt.Date = TodaySolarDate;
    receipt.StreetId = subscription.number("StreetId");
    receipt.MamorId = subscription.number("MamorTahvilId");
    receipt.Amount = receipt.AmountCreate = amount;
    receipt.Number = 1;
    receipt.PersonId = subscription.number("PersonId");
    receipt.Tell = subscription.text("DonorTell");
    receipt.Mobile = subscription.text("DonorMobile");
    receipt.Address = subscription.text("DonorAddress");
    return receipt;
}

} // namespace

Sql BilledPeriod::receipts() const
{
    return Sql("ZebhGhabz.Year = ? AND ZebhGhabz.GhabzTypeId = ? AND ZebhGhabz.MonthTypeId = ?", year, type, code);
}

Sql BilledPeriod::standingReceiptsOf(Id donor) const
{
    return standingReceiptsOf(Sql::bound(donor));
}

Sql BilledPeriod::standingReceiptsOf(const Sql& donor) const
{
    return Sql("? AND ZebhGhabz.PersonId = ? AND ZebhGhabz.ZebhGhabzStateId <> ?", receipts(), donor,
               DeliveryState::Cancelled);
}

db::Table BilledPeriod::subscriptionsDue(const Sql& where) const
{
    return db::query(subscriptions(allOf({"EshterakState = 1", equals("ZebhEshterak.GhabzTypeId", type), where}),
                                   "ZebhEshterak.StreetId, ZebhEshterakId")
                         .readingWhole("ZebhEshterak", "a run bills every running subscription of a type on its "
                                                       "streets, which no index finds by its deliverer"));
}

int BilledPeriod::billable(const Sql& where) const
{
    const Sql unbilled("NOT EXISTS (SELECT 1 FROM ZebhGhabz WHERE ?)",
                       standingReceiptsOf(Sql("ZebhEshterak.PersonId")));
    std::set<Id> donors;
    for (const db::Row& due : subscriptionsDue(allOf({where, unbilled})))
        donors.insert(due.number("PersonId"));
    return int(donors.size());
}

Outcome BilledPeriod::bill(Id subscription) const
{
    return operation([&]() -> Outcome {
        const db::Row due = subscriptionsDue(equals("ZebhEshterakId", subscription))[0];
        if (!due || db::exists("ZebhGhabz", standingReceiptsOf(due.number("PersonId"))))
            return Outcome::Refused;
        TZebhOrder order = orderOf(due);
        TZebhGhabz receipt = receiptOf(due, *this, order.ZebhPrice);
        const Outcome saved = receipt.saveWith(order);
        return saved ? receipt.LockGhabz() : saved;
    });
}

std::vector<Id> dueForReactivation()
{
    const Sql due("SELECT ZebhEshterakId FROM ZebhEshterak WHERE ? AND ReActiveDate <= ? ORDER BY 1", isPaused(),
                  TodaySolarDate);
    return db::query(due).numbers("ZebhEshterakId");
}

Sql handOver(const Sql& where)
{
    const Sql group = "ZebhGhabz.Year, ZebhGhabz.GhabzTypeId, GhabzTypeName, ZebhGhabz.MonthTypeId, MonthTypeName, "
                      "ZebhGhabz.StreetId, StreetName, ZebhGhabz.MamorId, MamorName, MamorFamily";
    return Sql(R"(SELECT ?, ? AS Mamor, COUNT(*) AS SumNo, CAST(COALESCE(SUM(Amount), 0) AS BIGINT) AS SumAmountNo
                  FROM ZebhGhabz
                  LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = ZebhGhabz.GhabzTypeId
                  LEFT JOIN MonthType ON MonthType.MonthTypeId = ZebhGhabz.MonthTypeId
                  LEFT JOIN Street ON Street.StreetId = ZebhGhabz.StreetId
                  LEFT JOIN Mamor ON Mamor.MamorId = ZebhGhabz.MamorId
                  WHERE ZebhGhabzStateId IN (?, ?) AND ? GROUP BY ?
                  ORDER BY ZebhGhabz.MamorId NULLS FIRST, ZebhGhabz.GhabzTypeId, ZebhGhabz.MonthTypeId, ?,
                           ZebhGhabz.Year)",
               group, Sql(agentName()), DeliveryState::InCollection, DeliveryState::Draft, where, group,
               alphabetical("StreetName"));
}

} // namespace zebh
