#include "subscriptions/records/EshterakLib.h"

#include "core/VRVar.h"
#include "db/Log.h"
#include "donors/records/PersonLib.h"
#include "sms/records/Projehsms.h"

namespace subscriptions {

Id insert(Id donor, const db::Columns& columns)
{
    Transaction transaction;
    const db::Columns own{{"PersonId", donor},
                          {"Hazf", false},
                          {"Year", CurrentSolarYear},
                          {"CreateInfo", TLib::UserInfo()},
                          {"EditInfo", ""}};
    const Id id = db::insertNumbered("Eshterak", "EshterakId", own + columns);
    setDonorFlag(donor, "Eshterak");
    TLib::SetLog("ثبت اشتراك جديد به شماره اشتراك " + QString::number(id), ":شماره دهشمند " + QString::number(donor),
                 "", "", 0);
    raiseSmsEvent("EshterakNew", id);
    transaction.commit();
    return id;
}

Outcome nameGiver(Id subscription, const QString& name)
{
    return operation([&] {
        db::update("Eshterak", {{"EhdaKonandeh", name}},
                   Sql("EshterakId = ? AND COALESCE(EhdaKonandeh, '') = ''", subscription));
    });
}

Outcome renumberStreetRows()
{
    return operation([] {
        db::update("Eshterak", {{"StreetRadif", 0}}, "Hazf = 1");
        db::execute(R"(
            UPDATE Eshterak SET StreetRadif = Route.Place
            FROM (SELECT EshterakId,
                         ROW_NUMBER() OVER (PARTITION BY StreetId ORDER BY StreetRadif, EshterakId) AS Place
                  FROM Eshterak
                  WHERE Hazf = 0 AND StreetRadif <> 0
                    AND StreetId IN (SELECT StreetId FROM Street WHERE MamorVosoolId IS NOT NULL)) Route
            WHERE Route.EshterakId = Eshterak.EshterakId)");
    });
}

Outcome normaliseReActiveDates()
{
    return operation([] { db::update("Eshterak", {{"ReActiveDate", Value()}}, "ReActiveDate = ''"); });
}

} // namespace subscriptions
