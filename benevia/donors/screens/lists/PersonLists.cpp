#include "donors/records/Donors.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/shared/DonorColumns.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

void openFolder(const db::Row& donor)
{
    TLib::ShowDialog("PersonDocForm", donor.number("PersonId"));
}

class TPersonSearchForm : public ListForm {
public:
    TPersonSearchForm()
        : ListForm({.caption = "جستجوی دهشمندان",
                    .grid = {.columns = donorColumns({"PersonId", "Name", "Family", "FatherName", "Job", "RateName",
                                                      "InsertDate", "Mobile", "Mobile2", "Tell", "HomeTell",
                                                      "OfficeTell", "Fax", "Address", "HomeAddr", "OfficeAddr"}),
                             .frozen = 3},
                    .search = {"ASearch", "جستجو"},
                    .searchesAtOnce = false})
    {
        filters.equal("PersonId", "ش دهشمند :", "PersonId");
        filters.contains("Name", "نام :", {"Name"});
        filters.contains("Family", "نام خانوادگي :", {"Family"});
        filters.contains("Mobile", "تلفن همراه :", donors::mobileColumns, Typed::Digits);
        filters.contains("Tell", "تلفن  :", donors::phoneColumns, Typed::Digits);
        filters.contains("Addr", "آدرس :", donors::addressColumns);

        Action& folder = rowAction({"AView", "مشاهده پرونده ", {}, "document-open-folder"}, openFolder);
        grid.onEnter(folder);
        layOut({folder});
        setDialogSize(1100, 600);
    }

private:
    Sql statement(const Sql& where) const override
    {
        return Sql("SELECT Person.*, RateName FROM Person LEFT JOIN Rate ON Rate.RateId = Person.RateId"
                   " WHERE ? ORDER BY PersonId",
                   where)
            .readingWhole("Person", "the donors are found by a part of any of their data");
    }
};

class TPersonListForm : public ListForm {
public:
    TPersonListForm()
        : ListForm(
              {.caption = "لیست دهشمندان",
               .grid = {.columns = donorColumns({"PersonId", "Name", "Family", "Job", "Mobile", "Tell", "Mobile2",
                                                 "HomeTell", "OfficeTell", "Fax", "Address", "HomeAddr", "OfficeAddr"}),
                        .rowNumbers = true,
                        .frozen = 3,
                        .search = GridSearch::Filter},
               .filterColumns = 4})
    {
        filters
            .oneOf("State", "وضعیت :",
                   {{"فعال", "Accept = 1"}, {"غیرفعال", "Accept = 0"}, {"نامشخص", "Accept IS NULL"}, {"همه", {}}})
            .startsAt(1);
        filters
            .oneOf("Type", "نوع دهشمند :",
                   {{"همه", {}},
                    {"پرداخت کننده موردی", "Cash = 1"},
                    {"مشترک دوره ای", "Eshterak = 1"},
                    {"تحویل گیرنده قلک", "Gholak = 1"}})
            .startsAt(1);

        Action& folder = rowAction({"AView", "مشاهده پرونده", {}, "document-open-folder", Tone::Main}, openFolder);
        Action& add = action({"ANew", "جديد", "Ins"}, [this] {
            const auto saved = TLib::ShowDialog<TPersonNewForm>();
            grid.reload();
            if (saved)
                grid.locate(saved->PersonNewResultId);
        });
        grid.onEnter(folder);
        layOut({folder, add});
    }

private:
    Sql statement(const Sql& where) const override
    {
        return donors::byFamily(where).readingWhole("Person", "every donor of a state or a line, in Persian order");
    }
};

const Screen<TPersonSearchForm> finder("PersonSearchForm", Line::Donors, Opens::AsDialog);
const Screen<TPersonListForm> list("PersonListForm", Line::Donors, Opens::AsPage);

} // namespace
