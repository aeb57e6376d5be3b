#include "donors/screens/folder/ClassificationTab.h"

#include "donors/records/Classification.h"
#include "donors/records/Lookups.h"
#include "donors/screens/pickers/ClassificationPickers.h"
#include "ui/Theme.h"

ClassificationTab::ClassificationTab(Form* form)
    : form(form), groups(form->shelf(), groupTree, {"PersonGroup"}),
      tagPicker(form, "TagCombo", "انتخاب کلید واژه ها :", {}, {.length = 100, .stored = false}),
      tags(form->shelf(), "Tags"), properties(form)
{
}

ui::Item ClassificationTab::item()
{
    using namespace ui;
    const Column right{Grow(Group("کلید واژه ها", tagBox()), 2), Grow(Group("ویژگی ها", properties.item()), 3)};
    return Grow(Row{Grow(Group("گروه ها", groups), 2), Grow(right, 3)});
}

ui::Item ClassificationTab::tagBox()
{
    Action& add = form->action({"AddTag", "اضافه", {}, "list-add"}, [this] { changeTag(addTagToPerson); });
    Action& remove = form->action({"RemoveTag", "حذف"}, [this] { changeTag(removeTagFromPerson); });
    for (Action* action : {&add, &remove})
        action->enabledWhen([this] { return donor != 0; });

    tagPicker.onLeave([this] { pickedTag(); });
    tags.onRemove(remove, [this](Id tag) {
        removeTagFromPerson(tag, donor);
        loadTags();
    });
    return ui::Column{ui::Row{ui::Grow(tagPicker), add, remove}, ui::Grow(tags)};
}

void ClassificationTab::load(Id shown)
{
    donor = shown;
    groups.load(donor);
    loadTags();
    properties.load(donor);
}

void ClassificationTab::loadTags()
{
    tagPicker.setSuggestions(db::query(lookups::tags()).texts("TagName"));
    tags.clear();
    const Sql held("SELECT TagId, TagName FROM PersonTag JOIN Tag USING (TagId) WHERE PersonId = ? ORDER BY TagId",
                   donor);
    for (const db::Row& tag : db::query(held))
        tags.add(tag.number("TagId"), tag.text("TagName"), theme::green);
}

Id ClassificationTab::pickedTag()
{
    if (tagPicker.isEmpty())
        return 0;
    const Id tag = tagNamed(tagPicker.text());
    loadTags();
    return tag;
}

void ClassificationTab::changeTag(Outcome (*change)(Id, Id))
{
    if (const Id tag = pickedTag(); tag != 0 && change(tag, donor)) {
        tagPicker.clear();
        loadTags();
    }
    tagPicker.focus();
}
