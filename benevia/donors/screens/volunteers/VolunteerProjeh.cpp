#include "donors/screens/volunteers/VolunteerProjeh.h"

#include "core/Prompts.h"
#include "donors/records/Projects.h"
#include "donors/records/Volunteers.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TVolunteerProjehForm> registered("VolunteerProjehForm", Line::Volunteers, Opens::AsDialog, {101, 1});

FieldOptions required(const QString& column, int length = 0)
{
    return {.column = column, .required = true, .length = length};
}

} // namespace

TVolunteerProjehForm::TVolunteerProjehForm(const Input& input)
    : Form("ثبت و ویرایش سابقه پروژه ها"), input(input),
      project(this, "ProjehCombo", "پروژه :", volunteers::codes("Projeh"), required("ProjehId"))
{
    auto& activity =
        add<ComboField>("ActivityCombo", "فعالیت :", volunteers::codes("Activity"), required("ActivityId"));
    auto& quality =
        add<ComboField>("QualityCombo", "کیفیت :", volunteers::codes("QualityType"), required("QualityTypeId"));
    auto& hours = add<NumberField>("RzEdit1", "مجموع ساعت:", required("MajmoeSaat", 9));
    auto& days = add<NumberField>("RzEdit2", "مجموع روز:", required("MajmoeDay", 9));

    using namespace ui;
    setDialogSize(480);
    setContent(Column{Group({}, Fields(2, {Wide(project), Wide(activity), Wide(quality), hours, days})),
                      Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()}});
}

void TVolunteerProjehForm::opened()
{
    fields().load(projects::readWork(input.VolunteerProjehPersonId, input.project));
}

void TVolunteerProjehForm::save()
{
    if (!fields().check())
        return warn("اطلاعات ورودی بدرستی وارد نشده اند");
    if (!operation([&] { projects::saveWork(input.VolunteerProjehPersonId, input.project, fields().edit()); }, "پروژه"))
        return;
    inform("اطلاعات بدرستی ثبت شد");
    result = project.id();
    close();
}
