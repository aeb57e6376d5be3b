#include "donors/records/Projects.h"
#include "ui/Screens.h"
#include "ui/patterns/DeleteAction.h"
#include "ui/patterns/ListForm.h"

namespace {

/// The result is the key of the project that was saved.
class TProjehEditForm : public Form {
public:
    struct Input {
        Id ProjehEditId = 0; ///< 0 for a new project.
    };
    std::optional<Id> result;

    explicit TProjehEditForm(const Input& input) : Form("ثبت و ویرایش پروژه"), edited(input.ProjehEditId)
    {
        using namespace ui;
        setDialogSize(560);
        setContent(Column{
            Group({},
                  Fields(2, {Wide(add<TextField>("ProjehName", "نام پروژه :", {.length = 50})),
                             add<DateField>("StartDate", "تاریخ شروع :"), add<DateField>("EndDate", "تاریخ پایان :"),
                             Wide(add<TextField>("ProjehAddress", "آدرس پروژه :", {.length = 200}))})),
            Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
        });
    }

private:
    void opened() override { fields().load(projects::read(edited)); }

    void save()
    {
        if (!fields().check())
            return info().failure("تاریخ وارد شده صحیح نیست.");
        Id project = 0;
        if (operation([&] { project = projects::save(edited, fields().edit()); })) {
            result = project;
            close();
        }
    }

    Id edited;
};

class TProjehListForm : public ListForm {
public:
    TProjehListForm()
        : ListForm({.caption = "لیست پروژه ها",
                    .grid = {{col::number("ProjehId", "ردیف"), col::text("ProjehName", "نام پروژه"),
                              col::date("StartDate", "تاریخ شروع"), col::date("EndDate", "تاریخ پایان"),
                              col::text("ProjehAddress", "آدرس پروژه")}},
                    .back = "Return"})
    {
        Action& add = action({"aNew", "جدید"}, [this] { enter(0); });
        Action& edit = grid.needsRow(action({"aEdit", "ویرایش"}, [this] { enter(grid.currentKey()); }));
        Action& remove = deleteAction(*this, grid, {"aDelete", "حذف"},
                                      [](const db::Row& row) { projects::remove(row.number("ProjehId")); });
        grid.onInsert(add).onEnter(edit).onDelete(remove);
        layOut({}, {add, edit, remove});
    }

private:
    Sql statement(const Sql&) const override { return projects::list(); }

    void enter(Id project)
    {
        const auto saved = TLib::ShowDialog<TProjehEditForm>({project});
        grid.reload();
        if (saved)
            grid.locate(*saved);
    }
};

const Screen<TProjehEditForm> dialog("ProjehEditForm", Line::Volunteers, Opens::AsDialog, {1});
const Screen<TProjehListForm> page("ProjehListForm", Line::Volunteers, Opens::AsPage);

} // namespace
