#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

namespace {

Action& goodsReturnAction(Form& form)
{
    return form.action(
        {.name = "aReturn", .caption = "بازگشت", .keys = "Esc; Shift+Esc", .icon = "go-next", .secured = false},
        [&form] { form.goBack(); });
}

EditorTexts groupTexts()
{
    EditorTexts texts = editor::boxedTexts;
    texts.deletedInBox = true;
    return texts;
}

} // namespace

class TKalaGroupForm : public Form {
public:
    TKalaGroupForm() : Form("تعریف گروه كالا")
    {
        setDialogSize(520, 500);
        setContent(ui::Column{ui::Grow(groups.item()), ui::Buttons{goodsReturnAction(*this)}});
    }

private:
    CodeList groups{this,
                    {.table = "KalaGroup",
                     .key = {"KalaGroupId", "کدکالا"},
                     .name = {"KalaGroupName", "گروه كالا", 100},
                     .search = true,
                     .keys = editor::insertKeys,
                     .texts = groupTexts()}};
};

/// The goods of the group that is current.
class TKalaForm : public Form {
public:
    TKalaForm() : Form("تعریف كالا")
    {
        using namespace ui;
        setDialogSize(760, 500);
        const Row lists{Grow(Group("گروه ها", Grow(groups)), 2), Grow(Group("کالاها", Grow(goods.item())), 3)};
        setContent(Column{Grow(lists), Buttons{goodsReturnAction(*this)}});
    }

private:
    void opened() override { groups.load("SELECT * FROM KalaGroup ORDER BY KalaGroupId"); }

    Grid groups{this,
                {.columns = {col::number("KalaGroupId", "شماره"), col::text("KalaGroupName", "گروه كالا")},
                 .name = "GroupGrid"}};
    CodeList goods{this,
                   {.table = "Kala",
                    .key = {"KalaId", "ش کالا"},
                    .name = {"KalaName", "نام کالا"},
                    .master = &groups,
                    .masterColumn = "KalaGroupId",
                    .keys = editor::insertKeys,
                    .texts = editor::boxedTexts}};
};

const Screen<TKalaGroupForm> registeredGroups("KalaGroupForm", Line::OneOff, Opens::AsDialog);
const Screen<TKalaForm> registeredGoods("KalaForm", Line::OneOff, Opens::AsDialog);
