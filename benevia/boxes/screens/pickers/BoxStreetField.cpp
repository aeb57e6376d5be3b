#include "boxes/screens/pickers/BoxStreetField.h"

#include "boxes/records/GholakLib.h"
#include "core/Prompts.h"
#include "donors/records/Lookups.h"
#include "donors/screens/pickers/StreetPickers.h"
#include "ui/Screens.h"

BoxStreetField::BoxStreetField(Form* form, const QString& name, const FieldOptions& options)
    : ComboField(form, name, "خيابان :", TGholakLib::CreateStreetsList(), options)
{
}

void BoxStreetField::addSearch(Field& next)
{
    Action& find = form->action({"aStreetSearch", "جستجوی خیابان", {}, "edit-find"}, [this, &next] { search(next); });
    addButton(find).onEnter([this, &find] { isEmpty() ? void(find.trigger()) : form->focusNext(); });
}

void BoxStreetField::offerAlso(Id street)
{
    setChoices(lookups::namesByName("Street", Sql("StreetId = ? OR StreetId IN (SELECT StreetId FROM (?) Usual)",
                                                  street, TGholakLib::CreateStreetsList())));
}

void BoxStreetField::search(Field& next)
{
    const auto found = TLib::ShowDialog<TStreetSearchForm>({AgentRole::Emptier});
    if (!found)
        return;
    reload();
    if (std::ranges::count(choices(), Value(*found), &Choice::value) == 0)
        return warn("این خیابان غیرفعال است.");
    changeTo(*found);
    next.focus();
}
