#include "donors/records/Reminders.h"

#include "donors/records/Lookups.h"

namespace reminders {
namespace {

Sql withNames()
{
    return "YadAvari LEFT JOIN AccType ON AccType.AccTypeId = YadAvari.AccTypeId"
           " LEFT JOIN YadAvariType ON YadAvariType.YadAvariTypeId = YadAvari.YadAvariTypeId";
}

} // namespace

Sql types()
{
    return lookups::namesOf("YadAvariType");
}

Sql recordKinds()
{
    return lookups::namesOf("AccType");
}

Sql list(const Sql& where)
{
    return Sql("SELECT YadAvariId, AccTypeName, YadAvariTypeName, Date, Cmnt,"
               " TRIM(COALESCE(Users.Name, '') || ' ' || COALESCE(Users.Family, '')) AS UserFullName,"
               " YadAvari.AccTypeId, YadAvari.YadAvariTypeId, YadAvari.UserId, YadAvari.Active"
               " FROM ? LEFT JOIN Users ON Users.UserId = YadAvari.UserId WHERE ? ORDER BY YadAvariId",
               withNames(), where)
        .readingWhole("YadAvari", "every reminder, found by its account, kind and user");
}

db::Table pendingFor(Id user)
{
    return db::query(Sql("SELECT YadAvariId, Person.PersonId, Name, Family, Mobile, AccTypeName, YadAvariTypeName, Cmnt"
                         " FROM ? JOIN Person ON Person.PersonId = YadAvari.PersonId"
                         " WHERE YadAvari.Active = 1 AND (YadAvari.UserId IS NULL OR YadAvari.UserId = ?)"
                         " ORDER BY YadAvariId",
                         withNames(), user));
}

Outcome add(const db::Columns& columns)
{
    return operation([&] { db::insertNumbered("YadAvari", "YadAvariId", columns + db::Columns{{"Active", true}}); });
}

Outcome setPending(Id reminder, bool pending)
{
    return operation([&] { return db::update("YadAvari", {{"Active", pending}}, equals("YadAvariId", reminder)) > 0; });
}

} // namespace reminders
