#include "boxes/records/GholakLib.h"

#include "core/VRVar.h"
#include "db/Database.h"
#include "donors/records/Lookups.h"
#include "receipts/records/Periods.h"

namespace {

/// A table whose key and name are called after it.
Sql namesOf(const QString& table)
{
    return Sql(QString("SELECT %1Id, %1Name FROM %1").arg(table));
}

Sql inKeyOrder(const QString& table)
{
    return namesOf(table) + "ORDER BY 1";
}

Sql activeStreets(const Sql& condition)
{
    return namesOf("Street") + Sql("WHERE Active = 1 AND ? ORDER BY ?, 1", condition, alphabetical("StreetName"));
}

Sql emptyingAgents(const Sql& condition)
{
    return Sql("SELECT MamorId, COALESCE(MamorFamily, '') || ' ' || COALESCE(MamorName, '') FROM Mamor"
               " WHERE ? ORDER BY ?, 1",
               allOf({"MGholak = 1", condition}), alphabetical("MamorFamily"));
}

Sql users(const QString& first, const QString& second)
{
    return Sql(
        QString("SELECT UserId, COALESCE(%1, '') || ' ' || COALESCE(%2, '') FROM Users ORDER BY 1").arg(first, second));
}

} // namespace

namespace TGholakLib {

Sql CreateGholakTypesList()
{
    return namesOf("GholakType") + Sql("ORDER BY ?, 1", alphabetical("GholakTypeName"));
}

Sql CreateStreetsList()
{
    return activeStreets("MamorTakhliehId IS NOT NULL");
}

Sql CreateMamorStreetList(Id MamorId)
{
    return MamorId == 0 ? CreateStreetsList() : activeStreets(equals("MamorTakhliehId", MamorId));
}

Sql CreateTakhliehTypesList()
{
    return namesOf("GholakTakhliehType") + Sql("WHERE GholakTakhliehTypeId <> ? ORDER BY 1", PeriodType::Miscellaneous);
}

Sql CreateMamorList()
{
    return emptyingAgents("Active = 1");
}

Sql CreateAllMamorList()
{
    return emptyingAgents({});
}

Sql CreateUserList()
{
    return users("Family", "Name");
}

Sql CreateVosoolUserList()
{
    return users("Name", "Family");
}

Sql CreateMatnList()
{
    return lookups::receiptTexts();
}

Sql CreateGholakGhabzStateList()
{
    return inKeyOrder("GholakGhabzState");
}

Sql CreateGholakStateList()
{
    return inKeyOrder("GholakState");
}

Sql CreateGhabzTypesList()
{
    return inKeyOrder("GhabzType");
}

Sql CreateHazfTypeList()
{
    return inKeyOrder("HazfType");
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
