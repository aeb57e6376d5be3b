#include "donors/screens/volunteers/VolunteerFolder.h"

#include "core/Prompts.h"
#include "db/Attempt.h"
#include "donors/records/Donors.h"
#include "donors/records/Volunteers.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/folder/DonorNumber.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "donors/screens/volunteers/Trees.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

const Screen<TVolunteerFolderForm> registered("VolunteerFolderForm", Line::Volunteers, Opens::AsDialog, {firstDonor});

} // namespace

TVolunteerFolderForm::TVolunteerFolderForm(const Input& input)
    : FolderForm({.caption = "پرونده داوطلب",
                  .numberCaption = "ش دهشمند :",
                  .record = {"vo_Volunteer", "PersonId", donorStepping.step, donorStepping.up},
                  .first = input.VolunteerFolderPersonId}),
      pages(this, DonorPages::Brief,
            [this] {
                reload();
                number.focus();
            }),
      skills(this, skillTree, {.table = "vo_VolunteerSkill", .requireOwner = volunteers::require}),
      activities(this, activityTree, {.table = "vo_VolunteerActivity", .requireOwner = volunteers::require})
{
    equipNumberBoxes();
    const auto loadTrees = [this] {
        skills.load(recordId());
        activities.load(recordId());
    };
    tabs.add({
        {"F1 اطلاعات دهشمند", pages.first({"aPersonSave1", "ذخیره", "Ctrl+S"})},
        {"F2 اطلاعات تکمیلی ", pages.second({"aPersonSave2", "ذخیره", "Ctrl+S"})},
        {"F3 شرایط داوطلب ", volunteerPage(), [this] { volunteerFields.load(volunteers::read(recordId())); }},
        {"F4 فعالیت ها و مهارت ها", treesPage(), loadTrees},
        {"F5 سوابق پروژه ها", projects.item(), [this] { projects.load(recordId()); }},
        {"F6 اصل مدارک", documents.item(), [this] { documents.load(recordId()); }},
    });
    tabs.onChange([this] {
        reload();
        warnUnlessVolunteer();
    });

    layOut({soughtNumber, ui::Grow(name), state},
           {recordAction({"aActive", "تغییر وضعیت", {}, "view-refresh"}, [this] { switchState(); }),
            recordAction({"aDeleteVoluntreer", "حذف کامل داوطلب", {}, "edit-delete", Tone::Danger},
                         [this] { removeVolunteer(); })});
}

void TVolunteerFolderForm::equipNumberBoxes()
{
    number.setObjectName("PersonIdEdit");
    number.editor()->setToolTip("بعد از تغییر کلید Enter بزنید");
    number.onEnter([this] {
        reload();
        warnUnlessVolunteer();
    });
    soughtNumber.onEnter([this] { findByVolunteerNumber(); });

    number.addButton(action({"aDonorSearch", "جستجوی دهشمند", "Ctrl+F", "edit-find"}, [this] {
        if (const auto found = TLib::ShowDialog<TDonorSearchForm>()) {
            showRecord(*found);
            number.focus();
            warnUnlessVolunteer();
        }
    }));
    number.addButton(recordAction({"aDonorEdit", "ویرایش دهشمند", "Ctrl+E", "document-edit"},
                                  [this] { TLib::ShowDialog<TPersonEditForm>({recordId()}); }));
    Action& account = action({"aDonorAcc", "مشاهده خلاصه حساب دهشمند", "Ctrl+Enter", "view-financial-account"},
                             [this] { TLib::ShowDialog("DonorAccForm", Id(number.number())); });
    number.addButton(account.enabledWhen([this] { return !number.isEmpty(); }));
}

ui::Item TVolunteerFolderForm::volunteerPage()
{
    using namespace ui;
    return editingTab(
        {Group({}, Fields(3, {lists.family, lists.social, lists.cultural, lists.cover, lists.financial, volunteerNumber,
                              Wide(comment)}))},
        action({"aVolunteerSave", "ذخیره", "Ctrl+S", "document-save", Tone::Main}, [this] { saveVolunteerPage(); }));
}

ui::Item TVolunteerFolderForm::treesPage()
{
    using namespace ui;
    return Grow(Row{Grow(Group("مهارت های داوطلب", Grow(skills))),
                    Grow(Group("فعالیت های داوطلبانه مورد علاقه", Grow(activities)))});
}

void TVolunteerFolderForm::opened()
{
    if (!number.isEmpty())
        warnUnlessVolunteer();
}

db::Row TVolunteerFolderForm::read(Id key)
{
    return volunteers::readDonor(key);
}

void TVolunteerFolderForm::display()
{
    const bool active = record().flag("Active");
    soughtNumber.load(record());
    name.setValue(donors::fullName(record()));
    state.setValue(!record() ? "" : active ? "فعال" : "غیر فعال");
    tintHeader(!record() ? QColor() : active ? theme::greenTint : theme::redTint);
    pages.load(record());
}

void TVolunteerFolderForm::warnUnlessVolunteer()
{
    if (!record())
        warn(NoVolunteerText);
}

void TVolunteerFolderForm::findByVolunteerNumber()
{
    if (soughtNumber.isEmpty())
        return;
    if (const Id donor = volunteers::findByNumber(soughtNumber.number()))
        showRecord(donor);
    else
        warn("شماره داوطلب وارد شده وجود ندارد");
}

void TVolunteerFolderForm::saveVolunteerPage()
{
    if (!pages.maySave(volunteerFields) ||
        !attempt(NotSavedHeading, [this] { volunteers::update(recordId(), volunteerFields.edit()); }))
        return;
    info().success("اطلاعات ذخیره شد");
    reload();
}

void TVolunteerFolderForm::switchState()
{
    // The opposite of what the clerk sees, which another computer may have set already.
    operation([this] { volunteers::update(recordId(), {.entered = {{"Active", !record().flag("Active")}}}); });
    soughtNumber.focus();
}

void TVolunteerFolderForm::removeVolunteer()
{
    if (!confirm("عملیات غیر قابل بازگشت است اطمینان دارید؟") || !operation([this] { volunteers::remove(recordId()); }))
        return;
    inform("داوطلب با موفقیت حذف شد");
    close();
}
