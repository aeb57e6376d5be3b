#include "orders/screens/ceremonies/CeremonySearch.h"

#include "core/SolarUtl.h"
#include "orders/records/Ceremonies.h"
#include "ui/Catalogue.h"

const Screen<TCeremonySearchForm> registered("CeremonySearchForm", Line::Orders, Opens::AsDialog);

GridColumns ceremonyColumns()
{
    return {col::text("CeremonyOwnerName", "مرحوم/صاحب مجلس"), col::text("CeremonyTypeName", "نوع مراسم"),
            col::date("CeremonyDate", "تاریخ"), col::text("PlaceName", "مکان"), col::date("CeremonyTime", "زمان")};
}

TCeremonySearchForm::TCeremonySearchForm()
    : GridPicker({.caption = "جستجوي مراسم",
                  .grid = {.columns = ceremonyColumns(), .key = "CeremonyId"},
                  .searchCaption = "متوفی/صاحب مجلس یا مکان مراسم :",
                  .select = {"aSelect", "انتخاب", "Ctrl+Enter"}})
{
    since.setValue(addSolarDays(currentSolarDate(), -7));
    since.onChange([this] { search(); });
    setDialogSize(860, 500);
    layOut({since});
}

Sql TCeremonySearchForm::statement(const QString& text) const
{
    const Sql named =
        text.isEmpty() ? Sql() : anyOf({contains("CeremonyOwnerName", text), contains("PlaceName", text)});
    return (ceremonies::select(allOf({Sql("CeremonyDate >= ?", since.text()), named})) + "ORDER BY CeremonyId DESC")
        .readingWhole("Ceremony|CeremonyOwner", ceremonies::whyAnyCeremony);
}
