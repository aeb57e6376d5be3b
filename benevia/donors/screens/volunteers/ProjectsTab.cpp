#include "donors/screens/volunteers/ProjectsTab.h"

#include "donors/records/Projects.h"
#include "donors/screens/volunteers/VolunteerProjeh.h"
#include "ui/Screens.h"
#include "ui/patterns/DeleteAction.h"

ProjectsTab::ProjectsTab(Form* form)
    : form(form),
      grid(form, {.columns = {col::number("ProjehId", "شماره"), col::text("ProjehName", "نام پروژه"),
                              col::date("StartDate", "تاریخ شروع"), col::date("EndDate", "تاریخ پایان"),
                              col::text("ActivityName", "فعالیت"), col::text("QualityTypeName", "کیفیت اجرایی"),
                              col::number("MajmoeSaat", "ساعت").sum(), col::number("MajmoeDay", "روز").sum()},
                  .frozen = 2,
                  .emptyText = "سابقه ای ثبت نشده است",
                  .name = "ProjehGrid"})
{
}

ui::Item ProjectsTab::item()
{
    Action& add = form->action({"aProjehNew", "جدید", {}, "list-add"}, [this] { enter(0); });
    Action& edit = form->action({"aProjehEdit", "ویرایش", {}, "document-edit"}, [this] { enter(grid.currentKey()); });
    Action& remove =
        deleteAction(*form, grid, {"aProjehDelete", "حذف", {}, "edit-delete", Tone::Danger},
                     [this](const db::Row& row) { projects::removeWork(volunteer, row.number("ProjehId")); });
    add.enabledWhen([this] { return volunteer != 0; });
    grid.onInsert(add).onEnter(grid.needsRow(edit)).onDelete(remove);
    return ui::Grow(ui::Column{ui::Toolbar{add, edit, remove}, ui::Grow(grid)});
}

void ProjectsTab::load(Id donor)
{
    volunteer = donor;
    grid.load(projects::historyOf(donor));
}

void ProjectsTab::enter(Id project)
{
    const auto saved = TLib::ShowDialog<TVolunteerProjehForm>({volunteer, project});
    grid.reload();
    if (saved)
        grid.locate(*saved);
}
