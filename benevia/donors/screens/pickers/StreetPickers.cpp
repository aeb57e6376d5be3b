#include "donors/screens/pickers/StreetPickers.h"

#include "ui/Catalogue.h"

namespace {

const Screen<TStreetSelectForm> list("StreetSelectForm", Line::Common, Opens::AsDialog);
const Screen<TStreetSearchForm> finder("StreetSearchForm", Line::Common, Opens::AsDialog);

Sql streetsFor(AgentRole role)
{
    if (role != AgentRole::Any)
        return lookups::streets(role, lookups::All);
    // Duplicates can be told apart only by their numbers. The spaces keep a number at the end of a name apart from
    // the street's own.
    return Sql("SELECT StreetId, COALESCE(StreetName, '') || ' : ' || StreetId FROM Street ORDER BY ?, StreetId",
               alphabetical("StreetName"));
}

} // namespace

TStreetSelectForm::TStreetSelectForm(const Input& input)
    : ComboPicker({"انتخاب خیابان", "خیابان :", streetsFor(input.StreetSelectMode)})
{
}

TStreetSearchForm::TStreetSearchForm(const Input& input)
    : GridPicker({.caption = "جستجوی خیابان",
                  .grid = {.columns = {col::number("StreetId", "کد خیابان"), col::text("StreetName", "خیابان"),
                                       col::flag("Active", "وضعیت", "فعال", "غیرفعال")}},
                  .searchCaption = "نام خیابان :"}),
      role(input.StreetSearchMode)
{
    layOut();
}

Sql TStreetSearchForm::statement(const QString& text) const
{
    return Sql("SELECT * FROM Street WHERE ? AND ? ORDER BY ?, StreetId", streetHasAgent(role),
               contains("COALESCE(StreetName, '')", text), alphabetical("StreetName"));
}
