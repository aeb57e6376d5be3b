#include "core/Prompts.h"
#include "db/Attempt.h"
#include "donors/records/Volunteers.h"
#include "donors/screens/shared/DonorField.h"
#include "donors/screens/volunteers/VolunteerFolder.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

/// Registers donors as volunteers, one or several in a row.
class TVolunteerEditForm : public Form {
public:
    TVolunteerEditForm();

private:
    bool save();
    void saveAndStartNext();
    void saveAndOpenFolder();

    DonorField donor{this, {.options = {.required = true, .stored = false}}};
    TextField name{this, "VolunteerEdit", {}, {.readOnly = true}};
    NumberField number{
        this, "VolunteerIdEdit", "شماره داوطلب :", {.column = "VolunteerId", .hint = "کلید Insert : شماره بعدی"}};
    Assessments lists{this, /*required*/ true};
    MemoField comment{this, "CmntEdit", "توضيحات :", {.column = "Comment", .length = 500}};
};

const Screen<TVolunteerEditForm> registered("VolunteerEditForm", Line::Volunteers, Opens::AsDialog);

TVolunteerEditForm::TVolunteerEditForm() : Form("ثبت داوطلب جدید")
{
    donor.fillsName(name, DonorField::Named::Plainly).leadsTo(number, &lists.family);
    number.onKey("Insert", [this] { number.changeTo(volunteers::proposedNumber()); });

    using namespace ui;
    setDialogSize(760);
    setContent(Column{
        Group({}, Column{Row{donor, Grow(name)}, number}),
        Group({}, Fields(2, {lists.family, lists.social, lists.cultural, lists.cover, lists.financial, Stretch(),
                             Wide(comment)})),
        Buttons{action({"aSaveClose", "ذخيره و بازگشت (Ctrl+S)"}, [this] { saveAndOpenFolder(); }),
                action({"aSaveNew", "ذخيره و جدید(Ctrl+S)", {}, "document-new", Tone::Plain},
                       [this] { saveAndStartNext(); }),
                returnAction()},
    });
}

bool TVolunteerEditForm::save()
{
    if (!fields().check()) {
        tellRedFields(*this);
        return false;
    }
    db::Row already;
    if (!attempt(NotSavedHeading, [&] { already = volunteers::enrol(donor.id(), fields().columns()); }))
        return false;
    if (already) {
        showError("دهشمند انتخابی قبلا با کد داوطلبی " + already.text("VolunteerId") + " ثبت شده است و قابل ثبت نیست");
        return false;
    }
    inform("اطلاعات ثبت شد");
    info().display("اطلاعات ذخیره شد", theme::green, 4000, /*blink*/ true);
    return true;
}

void TVolunteerEditForm::saveAndStartNext()
{
    if (!save())
        return;
    donor.focus();
    for (Field* field : fields())
        field->load({});
}

void TVolunteerEditForm::saveAndOpenFolder()
{
    if (!save())
        return;
    accept();
    TLib::ShowDialog<TVolunteerFolderForm>({donor.id()});
}

} // namespace
