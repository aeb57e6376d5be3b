#include "donors/records/Projects.h"

#include "db/RequireRow.h"
#include "donors/records/Volunteers.h"

namespace projects {
namespace {

Sql workIs(Id donor, Id project)
{
    return Sql("PersonId = ? AND ProjehId = ?", donor, project);
}

} // namespace

Sql list()
{
    return "SELECT * FROM vo_Projeh ORDER BY ProjehId";
}

db::Row read(Id project)
{
    return db::find("vo_Projeh", "ProjehId", project);
}

Id save(Id edited, const db::Edit& edit)
{
    if (edited == 0)
        return db::insertNumbered("vo_Projeh", "ProjehId", edit.entered);
    db::updateEdits({"vo_Projeh", "ProjehId", edited}, edit);
    return edited;
}

void remove(Id project)
{
    db::requireRow(db::remove("vo_Projeh", equals("ProjehId", project)));
}

Sql historyOf(Id donor)
{
    return Sql("SELECT ProjehId, ProjehName, StartDate, EndDate, ActivityName, QualityTypeName, MajmoeSaat, MajmoeDay"
               " FROM vo_VolunteerProjeh LEFT JOIN vo_Projeh USING (ProjehId) LEFT JOIN vo_Activity USING (ActivityId)"
               " LEFT JOIN vo_QualityType USING (QualityTypeId) WHERE PersonId = ? ORDER BY ProjehId",
               donor);
}

db::Row readWork(Id donor, Id project)
{
    return db::queryRow(Sql("SELECT * FROM vo_VolunteerProjeh WHERE ?", workIs(donor, project)));
}

void saveWork(Id donor, Id edited, const db::Edit& edit)
{
    volunteers::require(donor);
    if (edited == 0) {
        db::insert("vo_VolunteerProjeh", db::Columns{{"PersonId", donor}} + edit.entered);
        return;
    }
    const db::Row current = readWork(donor, edited);
    if (!current)
        db::requireRow(0);
    if (const db::Columns edits = db::editsSince(current, edit); !edits.empty())
        db::requireRow(db::update("vo_VolunteerProjeh", edits, workIs(donor, edited)));
}

void removeWork(Id donor, Id project)
{
    db::requireRow(db::remove("vo_VolunteerProjeh", workIs(donor, project)));
}

} // namespace projects
