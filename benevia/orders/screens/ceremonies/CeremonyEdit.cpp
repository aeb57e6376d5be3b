#include "orders/screens/ceremonies/CeremonyEdit.h"

#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/ceremonies/CeremonyOwners.h"
#include "orders/screens/ceremonies/Places.h"
#include "ui/Screens.h"

namespace {

const Screen<TCeremonyEditForm> registered("CeremonyEditForm", Line::Orders, Opens::AsDialog, {101});

} // namespace

TCeremonyEditForm::TCeremonyEditForm(Input input)
    : Form(input.CeremonyEditId == 0 ? "افزودن مراسم" : "ویرایش مراسم"), input(input)
{
    type.setChoices(orders::ceremonyTypes());
    addOwnerButtons();
    addPlaceButtons();
    date.onChange([this] { dateChanged(); }).onLeave([this] {
        if (!date.isDate()) {
            warn("تاریخ اشکال دارد");
            date.focus();
        }
    });

    setDialogSize(620);
    using namespace ui;
    setContent(Column{
        Group({}, Fields(2, {Wide(owner), type, Row{date, weekday}, Wide(place), start, end, group})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TCeremonyEditForm::addOwnerButtons()
{
    Action& add = action({.name = "aNewCeremonyOwner", .caption = "+", .hint = "مرحوم/صاحب مجلس جدید"},
                         [this] { showOwner(TLib::ShowDialog<TNewCeremonyOwnerForm>()); });
    Action& search =
        action({.name = "aSearchCeremonyOwner", .caption = "?", .keys = "Ctrl+F", .hint = "جستجو"}, [this, &add] {
            if (const auto found = TLib::ShowDialog<TCeremonyOwnerSearchForm>())
                showOwner(found);
            else
                add.trigger();
        });
    Action& edit = action({.name = "aEditCeremonyOwner", .caption = "#", .hint = "ویرایش نام"},
                          [this] { showOwner(TLib::ShowDialog<TNewCeremonyOwnerForm>({owner.id()})); });
    owner.searchesWith(search).addButton(add).addButton(edit.enabledWhen([this] { return !owner.isEmpty(); }));
}

void TCeremonyEditForm::addPlaceButtons()
{
    Action& add = action({.name = "aNewPlace", .caption = "+", .keys = "Ctrl+N", .hint = "افزودن مکان"}, [this] {
        if (const auto added = TLib::ShowDialog<TPlaceEditForm>())
            return showPlace(added);
        std::vector<Choice> offered;
        for (const db::Row& row :
             db::query(Sql("SELECT * FROM Place WHERE PlaceState = 1 OR PlaceId = ? ORDER BY PlaceId", place.id())))
            offered.push_back({row["PlaceId"], ceremonies::placeText(row)});
        place.setChoices(offered);
    });
    Action& search = action({.name = "aSearchPlace", .caption = "?", .keys = "Ctrl+F", .hint = "جستجو"}, [this, &add] {
        if (const auto found = TLib::ShowDialog<TPlaceSearchForm>())
            showPlace(found);
        else
            add.trigger();
    });
    Action& edit = action({.name = "aEditPlace", .caption = "#", .hint = "ویرایش مکان"},
                          [this] { showPlace(TLib::ShowDialog<TPlaceEditForm>({place.id()})); });
    place.searchesWith(search).addButton(add).addButton(edit.enabledWhen([this] { return !place.isEmpty(); }));
}

void TCeremonyEditForm::opened()
{
    if (input.CeremonyEditId == 0) {
        type.selectFirst();
        return date.changeTo(TodaySolarDate);
    }

    const db::Row stored = ceremonies::read(input.CeremonyEditId);
    showOwner(stored.number("CeremonyOwnerId"));
    showPlace(stored.number("PlaceId"));
    type.setValue(stored["CeremonyTypeId"]);
    date.changeTo(stored["CeremonyDate"]);
    start.setValue(stored.text("CeremonyTime").section('-', 0, 0));
    end.setValue(stored.text("CeremonyTime").section('-', 1));
    group.load(stored);
    atOpening = typed();
    (place.isEmpty() ? place : type).focus();
    owner.editor()->setEnabled(false); // its buttons stay
}

void TCeremonyEditForm::showOwner(std::optional<Id> key)
{
    if (const db::Row row = db::find("CeremonyOwner", "CeremonyOwnerId", key.value_or(0))) {
        owner.hold(*key, row.text("CeremonyOwnerName"));
        if (!isOpening()) // the work goes on from the owner's buttons or search
            type.focus();
    }
}

void TCeremonyEditForm::showPlace(std::optional<Id> key)
{
    if (const db::Row row = db::find("Place", "PlaceId", key.value_or(0))) {
        place.hold(*key, ceremonies::placeText(row));
        if (!isOpening())
            start.focus();
    }
}

void TCeremonyEditForm::dateChanged()
{
    weekday.setValue(TLib::DayOfWeek(date.text()));
    if (date.isDate())
        group.setChoices(ceremonies::freeGroups(date.text(), input.CeremonyEditId));
    else if (date.isEmpty() && !isOpening())
        warn("لطفا ابتدا تاریخ را انتخاب نمایید");
}

ceremonies::Entry TCeremonyEditForm::typed() const
{
    return {.owner = owner.id(),
            .type = type.id(),
            .date = date.text(),
            .place = place.id(),
            .group = group.storedValue().number(),
            .start = start.text(),
            .end = end.text()};
}

void TCeremonyEditForm::save()
{
    if (!fields().check())
        return showError("اطلاعات وارد شده صحیح نمیباشد");
    const ceremonies::Entry entry = typed();
    if (input.CeremonyEditId == 0) {
        if (ceremonies::hasTwin(entry)) {
            warn("برای این مرحوم در این تاریخ مراسم دیگری ثبت شده است");
            if (!confirm("آیا از ذخیره مراسم اطمینان کافی دارید؟"))
                return;
        }
        result = ceremonies::add(entry);
    } else if (ceremonies::change(input.CeremonyEditId, atOpening, entry)) {
        result = input.CeremonyEditId;
    }
    if (result)
        accept();
    else
        group.reload(); // another computer may have taken a group since the list was filled
}
