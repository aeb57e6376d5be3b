#include "boxes/records/GholakLib.h"

#include "core/VRVar.h"
#include "db/Database.h"
#include "donors/records/Lookups.h"
#include "frame/records/Users.h"
#include "receipts/records/Periods.h"

namespace TGholakLib {

Sql CreateGholakTypesList()
{
    return lookups::namesByName("GholakType");
}

Sql CreateStreetsList()
{
    return lookups::streets(AgentRole::Emptier);
}

Sql CreateMamorStreetList(Id MamorId)
{
    return lookups::streetsOf(AgentRole::Emptier, MamorId == 0 ? Value() : Value(MamorId));
}

Sql CreateTakhliehTypesList()
{
    return lookups::namesOf("GholakTakhliehType", Sql("GholakTakhliehTypeId <> ?", PeriodType::Miscellaneous));
}

Sql CreateMamorList()
{
    return lookups::agents(AgentRole::Emptier);
}

Sql CreateAllMamorList()
{
    return lookups::agents(AgentRole::Emptier, lookups::All);
}

Sql CreateUserList()
{
    return "SELECT UserId, COALESCE(Family, '') || ' ' || COALESCE(Name, '') FROM Users ORDER BY UserId";
}

Sql CreateVosoolUserList()
{
    return users::names();
}

Sql CreateMatnList()
{
    return lookups::receiptTexts();
}

Sql CreateGholakGhabzStateList()
{
    return lookups::namesOf("GholakGhabzState");
}

Sql CreateGholakStateList()
{
    return lookups::namesOf("GholakState");
}

Sql CreateGhabzTypesList()
{
    return lookups::periodTypes();
}

Sql CreateHazfTypeList()
{
    return lookups::removalReasons();
}

db::Table CreateGhabzDoreh(Id GhabzTypeId)
{
    db::Table periods({"MonthTypeId", "MonthTypeName"});
    for (const Period& period : periodsOf(PeriodType(GhabzTypeId)))
        periods.append({period.code, period.name});
    return periods;
}

Value FirstRow(const QString& Table, const QString& Field)
{
    return db::queryValue(Sql("SELECT MIN(" + Field + ") FROM " + Table));
}

Value LastRow(const QString& Table, const QString& Field)
{
    return db::queryValue(Sql("SELECT MAX(" + Field + ") FROM " + Table));
}

Id NewGholakPersonId()
{
    return db::nextBranchKey("GholakPerson", "GholakPersonId");
}

Id NewGholakRequestId()
{
    return db::nextBranchKey("GholakRequest", "GholakRequestId");
}

Id newGholakTypeId()
{
    const Id key = TLib::NewMaxKey("GholakTypeId", "GholakType");
    return key < 11 ? key + 10 : key;
}

} // namespace TGholakLib

void TLib::SetGhRequestChange(Id GholakRequestId, int BeforeState, int AfterState, Id MamorId)
{
    db::insertNumbered("GholakRequestChange", "GholakRequestChangeId",
                       {{"GholakRequestId", GholakRequestId},
                        {"Date", TodaySolarDate},
                        {"BeforeState", BeforeState},
                        {"AfterState", AfterState},
                        {"MamorId", MamorId},
                        {"UserId", CurrentUserId}});
}
