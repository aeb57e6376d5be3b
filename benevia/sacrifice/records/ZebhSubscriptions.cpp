#include "sacrifice/records/ZebhSubscriptions.h"

#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "receipts/records/EntryRecord.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "sms/records/Projehsms.h"

namespace zebh {
namespace {

db::Columns columnsOf(const Ending& ending)
{
    return {{"HazfDate", ending.date}, {"HazfTypeId", ending.reason}, {"MamorHazfId", ending.agent}};
}

Outcome switchState(Id subscription, bool active, const db::Columns& columns)
{
    return operation([&] {
        const Sql inOtherState("ZebhEshterakId = ? AND EshterakState <> ?", subscription, active);
        if (db::update("ZebhEshterak", columns + db::Columns{{"EshterakState", active}}, inOtherState) == 0)
            throw Refusal(active ? "این اشتراک قبلا فعال شده است" : "این اشتراک قبلا حذف شده است");
    });
}

} // namespace

Sql subscriptions(const Sql& where, const Sql& order)
{
    return Sql(R"(SELECT ZebhEshterak.*, Person.Name, Person.Family, Person.FatherName, Person.Tell AS DonorTell,
                         Person.Mobile AS DonorMobile, Person.Address AS DonorAddress, GhabzTypeName, ZebhBabatName,
                         AnimalTypeName, HazfTypeName, StreetName, Street.MamorTahvilId,
                         ? AS Mamor, ? AS MamorSabt, ? AS MamorHazf
                  FROM ZebhEshterak
                  LEFT JOIN Person ON Person.PersonId = ZebhEshterak.PersonId
                  LEFT JOIN GhabzType ON GhabzType.GhabzTypeId = ZebhEshterak.GhabzTypeId
                  LEFT JOIN ZebhBabat ON ZebhBabat.ZebhBabatId = ZebhEshterak.ZebhBabatId
                  LEFT JOIN AnimalType ON AnimalType.AnimalTypeId = ZebhEshterak.AnimalTypeId
                  LEFT JOIN HazfType ON HazfType.HazfTypeId = ZebhEshterak.HazfTypeId
                  LEFT JOIN Street ON Street.StreetId = ZebhEshterak.StreetId
                  LEFT JOIN Mamor Deliverer ON Deliverer.MamorId = Street.MamorTahvilId
                  LEFT JOIN Mamor Opener ON Opener.MamorId = ZebhEshterak.MamorSabtId
                  LEFT JOIN Mamor Closer ON Closer.MamorId = ZebhEshterak.MamorHazfId
                  WHERE ? ORDER BY ?)",
               Sql(agentName("Deliverer")), Sql(agentName("Opener")), Sql(agentName("Closer")), where, order);
}

Sql isPaused()
{
    return "ZebhEshterak.EshterakState = 0 AND ZebhEshterak.ReActiveDate <> ''";
}

Value firstSubscriptionOf(Id donor)
{
    return db::queryValue(Sql("SELECT MIN(ZebhEshterakId) FROM ZebhEshterak WHERE PersonId = ?", donor));
}

std::optional<Rials> totalPrice(Rials unitPrice, qint64 animals)
{
    Rials total = 0;
    return qMulOverflow(unitPrice, animals, &total) ? std::nullopt : std::optional(total);
}

Id subscribe(const db::Columns& terms)
{
    const Id id = db::insertNumbered("ZebhEshterak", "ZebhEshterakId",
                                     terms + db::Columns{{"EshterakState", true}, {"CreateInfo", TLib::UserInfo()}});
    raiseSmsEvent("ZebhEshterakNew", id);
    return id;
}

Outcome endSubscription(Id subscription, const Ending& ending)
{
    return operation([&]() -> Outcome {
        TZebhEshterak record(subscription);
        if (!record.isActive())
            return Outcome::Done;
        // The date of an earlier pause must go, or the next run would offer to revive the subscription.
        return record.set(db::Columns{{"EshterakState", false}} + columnsOf(ending) +
                          db::Columns{{"ReActiveDate", nullIfEmpty(ending.until)}});
    });
}

Outcome reviveSubscription(Id subscription)
{
    return operation([&]() -> Outcome {
        TZebhEshterak record(subscription);
        if (record.isActive())
            return Outcome::Done;
        // The record cannot clear a reference.
        db::update("ZebhEshterak", {{"HazfTypeId", Value()}, {"MamorHazfId", Value()}},
                   equals("ZebhEshterakId", subscription));
        return record.set({{"EshterakState", true}, {"HazfDate", ""}});
    });
}

Outcome endUnlogged(Id subscription, const Ending& ending)
{
    return switchState(subscription, false, columnsOf(ending) + db::Columns{{"ReActiveDate", ending.until}});
}

Outcome reviveUnlogged(Id subscription)
{
    return switchState(
        subscription, true,
        {{"HazfDate", Value()}, {"HazfTypeId", Value()}, {"MamorHazfId", Value()}, {"ReActiveDate", Value()}});
}

} // namespace zebh
