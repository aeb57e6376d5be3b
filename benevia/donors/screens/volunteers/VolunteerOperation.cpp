#include "core/VRVar.h"
#include "donors/records/Volunteers.h"
#include "donors/screens/shared/DonorBatches.h"
#include "donors/screens/shared/DonorColumns.h"
#include "donors/screens/volunteers/StateColumn.h"
#include "donors/screens/volunteers/VolunteerFolder.h"
#include "ui/Screens.h"
#include "ui/patterns/OperationsPage.h"

namespace {

using volunteers::codes;

constexpr auto listFile = "Volunteer/VolunteerList.fr3";

Value sexOf(const db::Row& donor)
{
    return donor.isNull("Sex") ? "" : donor.flag("Sex") ? "مرد" : "زن";
}

GridColumns columns()
{
    const GridColumns assessments{
        col::text("FamilyTypeName", "شرایط خانوادگی"), col::text("CulturalTypeName", "شرایط فرهنگی"),
        col::text("CoverTypeName", "شرایط ظاهری"),     col::text("FinancialTypeName", "شرایط مالی"),
        col::text("SocialTypeName", "شرایط اجتماعی"),  col::text("Comment", "توضیحات")};
    return donorColumns({"PersonId", "Name", "Family", "FatherName", "BirthDate"}) + assessments +
           donorColumns(
               {"Tell", "Mobile", "Address", "HomeTell", "HomeAddr", "Job", "OfficeTell", "OfficeAddr", "InsertDate"}) +
           GridColumns{col::text("SexStr", "جنسیت").from(sexOf), volunteerStateColumn()};
}

void addFilters(Filters& filters)
{
    filters.lookup("FinancialType", "شرایط مالی :", "vo_Volunteer.FinancialTypeId", codes("FinancialType"));
    filters.lookup("CulturalType", "شرایط فرهنگی :", "vo_Volunteer.CultureTypeId", codes("CulturalType"));
    filters.lookup("FamilyType", "شرایط خانوادگی :", "vo_Volunteer.FamilyTypeId", codes("FamilyType"));
    filters.lookup("SocialType", "روابط اجتماعی :", "vo_Volunteer.SocialTypeId", codes("SocialType"));
    filters.membership("Skill",
                       "مهارت ها :", "Person.PersonId IN (SELECT PersonId FROM vo_VolunteerSkill WHERE SkillId = ?)",
                       codes("Skill"));
    filters.lookup("CoverType", "شرایط ظاهری :", "vo_Volunteer.CoverTypeId", codes("CoverType"));
    filters.membership("Activity", "علاقه مند به فعالیت :",
                       "Person.PersonId IN (SELECT PersonId FROM vo_VolunteerActivity WHERE ActivityId = ?)",
                       codes("Activity"));
    filters.contains("Comment", "توضیحات داوطلب :", {"vo_Volunteer.Comment"});

    filters.newPage();
    filters.yesNo("Sex", "جنسیت :", "Sex", "مرد", "زن");
    filters.yesNo("Active", "وضعیت :", "Active", "فعال", "غیر فعال");
    filters.lookup("Projeh", "شرکت در پروژه :", "vo_VolunteerProjeh.ProjehId", codes("Projeh"));
    filters.lookup("QualityType", "کیفیت اجرا:", "vo_VolunteerProjeh.QualityTypeId", codes("QualityType"));
    filters.lookup("ProjehActivity", "فعالیت در پروژه :", "vo_VolunteerProjeh.ActivityId", codes("Activity"));
    filters.equal("SabtDate", "تاریخ ثبت :", "InsertDate", Typed::Date).startsAt(TodaySolarDate);
}

/// Finds volunteers by their assessments, skills and projects, and works on the donors behind the ticked ones.
class TVolunteerOperationForm : public OperationsPage {
public:
    TVolunteerOperationForm()
        : OperationsPage(
              {.caption = "عملیات داوطلبان", .grid = {.columns = columns(), .rowNumbers = true, .frozen = 3}})
    {
        addFilters(filters);
        const Filter& search =
            filters.search("Search", "جستجو :",
                           {{"ش دهشمند", {"Person.PersonId"}, Typed::Number},
                            {"نام و نام خانوادگی", {"(COALESCE(Name, '') || ' ' || COALESCE(Family, ''))"}}});

        Action& show = action({"AShow", "مشاهده پرونده", {}, "document-open-folder"},
                              [this] { TLib::ShowDialog<TVolunteerFolderForm>({grid.currentKey()}); });
        grid.onEnter(grid.needsRow(show));

        const DonorBatches ready(batches);
        const PrintSpec print{
            {"APrint", "چاپ لیستی"}, listFile, "لیست داوطلبان انتخابی ", {"frxDBDataset2"}, NoRowSelectedText};
        layOut({show, ready.classificationMenu(), ready.add(smsBatch({"Person", "Person"})),
                ready.excel("AExport", NoRowSelectedText),
                ui::Menu("چاپ", {ready.print(print), ready.designer({"aPrintEdit", "ویرایش چاپ لیستی"}, listFile)},
                         "document-print"),
                ui::Stretch(), search.item()});
    }

private:
    Sql statement(const Sql& where) const override { return volunteers::assessed(where); }
};

const Screen<TVolunteerOperationForm> registered("VolunteerOperationForm", Line::Volunteers, Opens::AsPage);

} // namespace
