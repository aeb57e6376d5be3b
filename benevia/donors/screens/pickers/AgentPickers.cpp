#include "donors/screens/pickers/AgentPickers.h"

#include "ui/Catalogue.h"

namespace {

const Screen<TMamorSelectForm> collectors("MamorSelectForm", Line::Common, Opens::AsDialog, {1});
const Screen<TMamorStreetSelectForm> byRole("MamorStreetSelectForm", Line::Common, Opens::AsDialog);

} // namespace

TMamorSelectForm::TMamorSelectForm(const Input& input)
    : ComboPicker({.caption = "انتخاب مامور",
                   .label = "مامور :",
                   .choices = lookups::agents(AgentRole::Collector),
                   .preselected = input.MamorSelectCurrentId,
                   .firstByDefault = false})
{
}

TMamorStreetSelectForm::TMamorStreetSelectForm(const Input& input)
    : GridPicker({.caption = "انتخاب مامور",
                  .grid = {.columns = {col::number("MamorId", "شناسه مامور"), col::text("MamorName", "نام"),
                                       col::text("MamorFamily", "نام خانوادگي"),
                                       col::flag("Active", "وضعیت", "فعال", "غیرفعال")}}}),
      role(input.MamorStreetSelectRole)
{
    layOut();
}

Sql TMamorStreetSelectForm::statement(const QString& text) const
{
    return Sql("SELECT * FROM Mamor WHERE ? AND ? ORDER BY MamorId", agentHasRole(role), contains(agentName(), text));
}
