#include "donors/screens/pickers/ClassificationPickers.h"

#include "donors/records/Lookups.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TTagSelectForm> tags("TagSelectForm", Line::Common, Opens::AsDialog);
const Screen<TGroupSelectForm> groups("GroupSelectForm", Line::Common, Opens::AsDialog);
const Screen<TPropertySelectForm> properties("PropertySelectForm", Line::Common, Opens::AsDialog);
const Screen<TGroupSearchForm> groupSearch("GroupSearchForm", Line::Common, Opens::AsDialog);

} // namespace

TTagSelectForm::TTagSelectForm() : ComboPicker({"انتخاب کلید واژه", "کلید واژه :", lookups::tags()}) {}

TGroupSelectForm::TGroupSelectForm()
    : ComboPicker(
          {.caption = "انتخاب گروه", .label = "گروه :", .choices = groupTree.choices(), .firstByDefault = false})
{
}

TPropertySelectForm::TPropertySelectForm() : Form("انتخاب ویژگی")
{
    auto& property = add<ComboField>("PropertyCombo", "ویژگی :", lookups::properties(), {.required = true});
    auto& value = add<TextField>("ValueEdit", "مقدار :", {.required = true, .length = 100});
    property.selectFirst();

    Action& select = action({.name = "aSelect", .caption = "انتخاب", .tone = Tone::Main}, [&, this] {
        if (!fields().check())
            return;
        result = {property.id(), value.text()};
        accept();
    });
    value.onEnter([&select] { select.trigger(); });
    setDialogSize(420);
    setContent(ui::Column{ui::Group({}, ui::Column{property, value}), ui::Buttons{select, returnAction()}});
}

TGroupSearchForm::TGroupSearchForm()
    : GridPicker({.caption = "جستجوی گروه ها",
                  .grid = {.columns = {col::number("GroupId", "شماره"), col::text("GroupName", "نام گروه"),
                                       col::text("ParentText", "ریشه گروه")},
                           .search = GridSearch::Filter},
                  .searches = GridPickerSpec::Searches::Never})
{
    layOut();
}

Sql TGroupSearchForm::statement(const QString&) const
{
    return "WITH RECURSIVE Paths AS ("
           " SELECT GroupId, GroupName, COALESCE(GroupName, '') AS ParentText FROM Groups WHERE ParentId = 0"
           " UNION ALL SELECT Child.GroupId, Child.GroupName, ParentText || '->' || COALESCE(Child.GroupName, '')"
           " FROM Groups Child JOIN Paths ON Child.ParentId = Paths.GroupId)"
           " SELECT * FROM Paths ORDER BY GroupId";
}
