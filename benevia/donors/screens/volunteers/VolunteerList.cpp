#include "donors/records/Volunteers.h"
#include "donors/screens/volunteers/StateColumn.h"
#include "donors/screens/volunteers/VolunteerFolder.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

/// What the list and the search share: each row leads to the volunteer's folder, and an empty list to an empty one.
class VolunteersForm : public ListForm {
protected:
    using ListForm::ListForm;

    void layOutWithFolder(const QString& actionName)
    {
        Action& view = action({actionName, "مشاهده پرونده", {}, "document-open-folder"}, [this] {
            TLib::ShowDialog<TVolunteerFolderForm>({grid.currentKey()});
            grid.reload();
        });
        grid.onEnter(view);
        layOut({view});
    }

private:
    Sql statement(const Sql& where) const override { return volunteers::list(where); }
};

struct TVolunteerListForm : VolunteersForm {
    TVolunteerListForm()
        : VolunteersForm({.caption = "لیست داوطلبین", .grid = {columns(), "PersonId"}, .back = "Return"})
    {
        layOutWithFolder("AView");
    }

    static GridColumns columns()
    {
        return {col::number("VolunteerId", "ش داوطلب"),
                col::number("PersonId", "شماره دهشمند"),
                col::text("Name", "نام"),
                col::text("Family", "نام خانوادگی"),
                col::text("FatherName", "نام پدر"),
                col::number("IdCertNo", "شماره شناسنامه"),
                col::number("Tell", "تلفن"),
                col::number("Mobile", "همراه"),
                col::number("NationalCode", "کد ملی"),
                volunteerStateColumn(),
                col::text("Address", "آدرس")};
    }
};

struct TVolunteerSearchForm : VolunteersForm {
    TVolunteerSearchForm()
        : VolunteersForm({.caption = "جستجوی داوطلبان", .grid = {columns()}, .search = {"aSearch", "جستجو"}})
    {
        filters.equal("Volunteer", "ش دهشمند:", "Person.PersonId");
        filters.contains("Name", "نام :", {"Name"});
        filters.contains("Family", "نام خانوادگي :", {"Family"});
        filters.contains("Phone", "تلفن :", {"Tell"}, Typed::Digits);
        filters.contains("Mobile", "تلفن همراه :", {"Mobile"}, Typed::Digits);
        filters.contains("Address", "آدرس :", {"Address"});
        filters.contains("Father", "نام پدر:", {"FatherName"});
        filters.equal("NatCode", "کد ملی:", "NationalCode", Typed::Digits);
        filters.custom("State", "وضعیت :", {&state},
                       [this] { return state.value().isNull() ? Sql() : equals("Active", state.value()); });
        state.selectFirst();
        layOutWithFolder("aView");
    }

    static GridColumns columns()
    {
        return {col::number("PersonId", "شماره دهشمند"),
                col::text("Name", "نام"),
                col::text("Family", "فامیل"),
                col::text("FatherName", "نام پدر"),
                col::number("IdCertNo", "ش شناسنامه"),
                col::number("NationalCode", "کد ملی"),
                col::number("Tell", "تلفن ثابت"),
                col::number("Mobile", "همراه"),
                volunteerStateColumn(),
                col::text("Address", "آدرس")};
    }

    RadioField state{this, "RzRadioGroup1", {}, {{Value(), "همه"}, {1, "فعال"}, {0, "غیر فعال"}}, {.stored = false}};
};

const Screen<TVolunteerListForm> listPage("VolunteerListForm", Line::Volunteers, Opens::AsPage);
const Screen<TVolunteerSearchForm> searchDialog("VolunteerSearchForm", Line::Volunteers, Opens::AsDialog);

} // namespace
