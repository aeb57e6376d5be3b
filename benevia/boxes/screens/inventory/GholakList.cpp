#include "boxes/records/GholakLib.h"
#include "boxes/records/Inventory.h"
#include "boxes/screens/BoxLists.h"
#include "boxes/screens/inventory/GholakNew.h"
#include "core/Prompts.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns columns()
{
    GridColumns all = boxColumns() + GridColumns{col::text("TahvilGirandeh", "تحویل گیرنده فعلی"),
                                                 col::text("GholakStateName", "وضعیت قلک"), col::text("Cmnt", "شرح")};
    all.front() = all.front().count();
    return all;
}

class TGholakListForm : public ListForm {
public:
    TGholakListForm()
        : ListForm({.caption = "لیست قلکها",
                    .grid = {.columns = columns(), .key = "GholakId"},
                    .search = {"aShow", "نمایش"}})
    {
        addLookupWithAll(filters, "GholakState", "وضعیت قلک :", "Gholak.GholakStateId",
                         TGholakLib::CreateGholakStateList());
        addLookupWithAll(filters, "GholakType", "نوع قلک :", "Gholak.GholakTypeId",
                         TGholakLib::CreateGholakTypesList());
        filters.equal("Search", "جستجو :", "GholakNo");

        Action& folder = rowAction({"aGholakFolder", "پرونده قلک", "Enter", "document-open-folder"}, openBoxFolder);
        Action& add = action({"aNew", "ایجاد قلک", "Ins"}, [this] {
            TLib::ShowDialog<TGholakNewForm>();
            grid.reload();
        });
        Action& edit = rowAction({"aEdit", "ویرایش قلک"}, [](const db::Row& box) {
            TLib::ShowDialog<TGholakNewForm>({box.number("GholakId")});
        });
        Action& remove = grid.needsRow(action({"aDelete", "حذف قلک"}, [this] { deleteBox(); }));

        grid.onEnter(folder).onRowsChange([this] { leaveIfHeldTwice(); });
        setFirstFocus(&grid);
        layOut({folder, add, edit, remove});
    }

private:
    Sql statement(const Sql& where) const override { return inventory::list(where); }

    void deleteBox()
    {
        if (!confirm("از حذف این قلک اطمینان کافی دارید؟"))
            return;
        if (inventory::remove(grid.currentKey()))
            grid.reload();
        else
            inform("قلک مورد نظر دارای سابقه می باشد و حذف آن امکان پذیر نیست");
    }

    /// The list cannot name the holder of such a box, and someone has to mend it.
    void leaveIfHeldTwice()
    {
        const auto heldTwice = [](const db::Row& box) { return box.number("Holders") > 1; };
        if (grid.shownRows().filtered(heldTwice).isEmpty())
            return;
        for (const db::Row& box : db::query(inventory::list("Holders > 1"))) {
            showError("قلک از نوع " + box.text("GholakTypeName") + " به شماره " + box.text("GholakNo") +
                      " بیش از یک تحویل گیرنده فعال دارد لطفا مشکل را بر طرف نمایید");
        }
        goBack();
    }
};

const Screen<TGholakListForm> registered("GholakListForm", Line::Boxes, Opens::AsPage);

} // namespace
