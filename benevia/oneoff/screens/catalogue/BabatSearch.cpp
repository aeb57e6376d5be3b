#include "oneoff/screens/catalogue/BabatSearch.h"

#include "ui/Screens.h"

const Screen<TBabatSearchForm> registered("BabatSearchForm", Line::OneOff, Opens::AsDialog);

TBabatSearchForm::TBabatSearchForm(const Input& input)
    : Form("جستجوی بابت ها"),
      list(this, {.table = "Babat", .key = {"BabatId", "شماره"}, .name = {"BabatName", "بابت", 100}})
{
    Action& select = action({.name = "aSelect", .caption = "انتخاب", .tone = Tone::Main}, [this] { choose(); });
    select.enabledWhen([this] { return !list.isEditing(); });
    list.grid.onEnter(select);
    searchText.setValue(input.BabatSearchText);
    searchText.onChange([this] {
        if (!searchText.isEmpty())
            search();
    });
    searchText.onKey("Down", [this] { list.grid.setFocus(); }).onEnter([this] {
        search();
        list.grid.setFocus();
    });

    using namespace ui;
    setDialogSize(520, 520);
    setContent(Column{Group({}, searchText), Grow(list.item()), Buttons{select, returnAction()}});
}

void TBabatSearchForm::search()
{
    list.grid.load(Sql("SELECT * FROM Babat WHERE BabatId <> 0 AND ? ORDER BY BabatId",
                       contains("BabatName", searchText.text().trimmed())));
}

void TBabatSearchForm::choose()
{
    if (const db::Row purpose = list.grid.current())
        result = {purpose.number("BabatId"), purpose.text("BabatName")};
    close();
}

Action& addPurposeSearch(Form& form, Field& purpose, const Field& start)
{
    Action& search =
        form.action({.name = "aBabatSearch", .caption = "?", .keys = "Ctrl+F; F3", .hint = "جستجوی بابت ها"}, [&] {
            if (const auto picked = TLib::ShowDialog<TBabatSearchForm>({start.text()})) {
                purpose.changeTo(picked->BabatSearchText);
                purpose.focus();
            }
        });
    purpose.addButton(search);
    return search;
}
