#include "orders/screens/ceremonies/Places.h"

#include "core/Prompts.h"
#include "orders/records/Ceremonies.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/WithoutRow.h"

class TPlaceListForm : public ListForm {
public:
    TPlaceListForm()
        : ListForm({.caption = "مکان ها",
                    .grid = {.columns = {col::text("PlaceName", "نام مکان"),
                                         col::flag("PlaceState", "وضعیت", "فعال", "غير فعال"),
                                         col::number("PlacePhone", "تلفن"), col::text("PlaceAddress", "آدرس")},
                             .key = "PlaceId"}})
    {
        Action& add = action({"aNew", "جدید", "Ctrl+N"}, [this] {
            if (const auto added = TLib::ShowDialog<TPlaceEditForm>()) {
                grid.reload();
                grid.locate(*added);
            }
        });
        Action& edit = rowAction({"aEdit", "ویرایش", "Ctrl+E"}, [](const db::Row& place) {
            TLib::ShowDialog<TPlaceEditForm>({place.number("PlaceId")});
        });
        Action& remove = rowAction({"aDelete", "حذف", "Ctrl+D"}, [](const db::Row& place) {
            if (confirm("از حذف این مکان اطمینان دارید؟"))
                ceremonies::removePlace(place.number("PlaceId"));
        });
        Action& toggle = rowAction({"aChangeState", "تغییر وضعیت", "Ctrl+S", "view-refresh"}, [](const db::Row& place) {
            if (ceremonies::setPlaceActive(place.number("PlaceId"), !place.flag("PlaceState")))
                inform("تغییر وضعیت انجام شد");
        });
        grid.onEnter(warnWithoutRow(*this, grid, edit, "هیچ مکانی وجود ندارد"));
        layOut({}, {add, edit, remove, toggle});
    }

private:
    Sql statement(const Sql&) const override { return "SELECT * FROM Place ORDER BY PlaceId"; }
};

const Screen<TPlaceListForm> placeList("PlaceListForm", Line::Orders, Opens::AsDialog);
const Screen<TPlaceEditForm> placeEntry("PlaceEditForm", Line::Orders, Opens::AsDialog, {101});
const Screen<TPlaceSearchForm> placeSearch("PlaceSearchForm", Line::Orders, Opens::AsDialog);

TPlaceEditForm::TPlaceEditForm(Input input) : Form(input.PlaceEditId == 0 ? "افزودن مکان" : "ویرایش مکان"), input(input)
{
    state.setClearable(false).selectFirst();
    setDialogSize(520);
    using namespace ui;
    setContent(Column{
        Group({}, Fields(2, {Wide(name), Wide(address), phone, state})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TPlaceEditForm::opened()
{
    if (const db::Row place = db::find("Place", "PlaceId", input.PlaceEditId))
        fields().load(place);
}

void TPlaceEditForm::save()
{
    if (!fields().check())
        return showError("اطلاعات وارد شده صحیح نمیباشد");
    if ((result = ceremonies::savePlace(input.PlaceEditId, fields().edit())))
        accept();
}

TPlaceSearchForm::TPlaceSearchForm()
    : GridPicker({.caption = "جستجوی مکان ها",
                  .grid = {.columns = {col::number("PlaceId", "شماره"), col::text("PlaceName", "نام مکان"),
                                       col::text("PlaceAddress", "آدرس"), col::number("PlacePhone", "تلفن"),
                                       col::flag("PlaceState", "وضعیت", "فعال", "غیرفعال")}}})
{
    layOut();
}

Sql TPlaceSearchForm::statement(const QString& text) const
{
    const Sql named = text.isEmpty() ? Sql() : anyOf({contains("PlaceName", text), contains("PlaceAddress", text)});
    return Sql("SELECT * FROM Place WHERE ? ORDER BY PlaceId", allOf({"PlaceState = 1", named}));
}
