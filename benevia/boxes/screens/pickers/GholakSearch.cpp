#include "boxes/screens/pickers/GholakSearch.h"

#include "boxes/records/GholakLib.h"
#include "boxes/records/Inventory.h"
#include "boxes/screens/BoxLists.h"
#include "donors/records/Donors.h"
#include "donors/screens/shared/DonorColumns.h"
#include "ui/Screens.h"

namespace {

const Screen<TGholakSearchForm> registered("GholakSearchForm", Line::Boxes, Opens::AsDialog);

GridColumns columns()
{
    const auto state = [](const db::Row& row) {
        return row.isNull("Hazf") ? "" : row.flag("Hazf") ? "غیرفعال" : "فعال";
    };
    return donorColumns({"PersonId", "Name", "Family"}) + boxColumns() +
           GridColumns{col::text("HazfStr", "وضعیت قلک").from(state)} + donorColumns({"Mobile", "Tell"}) +
           GridColumns{col::text("StreetName", "نام خیابان")} + donorColumns({"Address"});
}

QStringList ofPerson(QStringList columns)
{
    for (QString& column : columns)
        column.prepend("Person.");
    return columns;
}

} // namespace

TGholakSearchForm::TGholakSearchForm(const Input& input)
    : ListForm({.caption = "جستجوی اطلاعات قلک",
                .grid = {.columns = columns()},
                .search = {"aSearch", "جستجو"},
                .searchesAtOnce = false,
                .filterColumns = 4})
{
    addFilters();

    const auto hasBox = [this] { return !grid.current().isNull("GholakNo"); };
    Action& holder = action({"aTahvilFolder", "مشاهده پرونده تحویل گیرنده", {}, "user-identity"},
                            [this] { openHolderFolder(grid.current()); });
    Action& box = action({"aGholakFolder", "مشاهده پرونده قلک", {}, "document-open-folder"},
                         [this] { openBoxFolder(grid.current()); });
    Action& select = action({"aSelect", "انتخاب", {}, "dialog-ok-apply"}, [this] { pick(); });

    const bool picks = input.GholakSearchSelectMode;
    grid.needsRow(holder).setVisible(!picks);
    box.enabledWhen(hasBox).setVisible(!picks);
    select.enabledWhen(hasBox).setVisible(picks);
    grid.onEnter(picks ? select : box);
    layOut({holder, box, select});
    setDialogSize(1200, 620);
}

void TGholakSearchForm::addFilters()
{
    filters.equal("PersonId", "ش دهشمند :", "Person.PersonId");
    filters.contains("Name", "نام  :", {"Name"});
    filters.contains("Family", "نام خانوادگي :", {"Family"});
    filters.contains("Mobile", "تلفن همراه :", ofPerson(donors::mobileColumns), Typed::Digits);
    filters.contains("Address", "آدرس :", ofPerson(donors::addressColumns)).wide();
    filters.lookup("Street", "خيابان :", "GholakPerson.StreetId", TGholakLib::CreateStreetsList());
    filters.contains("Tell", "تلفن تماس :", donors::phoneColumns, Typed::Digits);
    filters.equal("GholakNo", "ش قلک :", "GholakNo");
    addLookupWithAll(filters, "GholakType", "نوع قلک :", "Gholak.GholakTypeId", TGholakLib::CreateGholakTypesList());
    filters.equal("GholakId", "سریال قلک :", "Gholak.GholakId");
}

Sql TGholakSearchForm::statement(const Sql& where) const
{
    // A donor's placements are reached by their index of donors.
    return inventory::search(where).readingWhole(
        "Person|Gholak", "the boxes are found by their donors' names, numbers and addresses, which no index serves, "
                         "and by their boxes' data");
}

void TGholakSearchForm::pick()
{
    const db::Row row = grid.current();
    result = {row.number("GholakNo"), row.number("PersonId"), row.number("StreetId"), row.number("GholakTypeId")};
    accept();
}
