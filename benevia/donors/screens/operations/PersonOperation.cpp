#include "donors/records/DonorSelection.h"
#include "donors/records/Donors.h"
#include "donors/records/Lookups.h"
#include "donors/screens/folder/PersonDoc.h"
#include "donors/screens/operations/PersonBatches.h"
#include "donors/screens/operations/TermBoxes.h"
#include "donors/screens/shared/DonorColumns.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns resultColumns()
{
    const auto count = [](const db::Table& shown) { return "تعداد : " + QString::number(shown.size()); };
    return GridColumns{col::number("PersonId", "ش دهشمند").footer(count), col::text("PreNameText", "پیش وند")} +
           registerColumns({"Name", "Family"}) +
           GridColumns{col::text("PostNameText", "پس وند"), col::money("SumAmount", "مجموع کمک"),
                       col::text("BranchName", "شعبه")} +
           registerColumns({"FatherName", "InsertDate", "NationalCode", "IdCertNo", "BirthDate", "Job", "RateName",
                            "Mobile", "Mobile2", "Tell", "Address", "HomeTell", "HomeAddr", "OfficeTell", "Fax",
                            "OfficeAddr"}) +
           GridColumns{col::text("Comment", "توضیحات"), col::text("Title", "عنوان پاکت")};
}

/// A flag that may also be unknown.
void addThreeWayFilter(Filters& filters, const QString& name, const QString& caption, const QString& column,
                       const QString& yes, const QString& no)
{
    filters.oneOf(name, caption, {{yes, equals(column, 1)}, {no, equals(column, 0)}, {"نامشخص", equals(column, {})}});
}

void addRegisterFilters(Filters& filters)
{
    addThreeWayFilter(filters, "State", "وضعيت :", "Person.Accept", "فعال", "غیرفعال");
    filters.lookup("Branch", "شعبه :", "Person.BranchId", lookups::branches());
    addThreeWayFilter(filters, "Sex", "جنسیت :", "Person.Sex", "مذکر", "مونث");
    addThreeWayFilter(filters, "Married", "وضعیت تاهل :", "Person.Marrid", "متاهل", "مجرد");
    filters.compare("Price", "مبلغ :", selection::totalGiven, Typed::Money);
    filters.between("Number", "از ش دهشمند :", "Person.PersonId", Typed::Number);
    filters.compare("Date", "تاريخ ثبت :", "Person.InsertDate", Typed::Date);
    filters.compare("Birth", "تاريخ تولد :", "Person.BirthDate", Typed::Date);
    filters.lookup("Rate", "میزان اهمیت :", "Person.RateId", lookups::rates());
    filters.contains("Job", "زمینه فعالیت :", {"Person.Job"}).alwaysOn();
    filters.contains("Name", "نام :", {"Person.Name"}).alwaysOn();
    filters.contains("Family", "نام خانوادگی :", {"Person.Family"}).alwaysOn();
    filters.contains("Comment", "توضیحات :", {"Person.Comment"}).alwaysOn();
    filters.contains("Mobile", "تلفن همراه :", donors::mobileColumns, Typed::Digits).alwaysOn();
    filters.contains("Tell", "تلفن :", donors::phoneColumns, Typed::Digits).alwaysOn();
    filters.contains("Addr", "آدرس :", donors::addressColumns).alwaysOn();
}

/// For each line, whether the donor takes part in it.
Filter& addLinesFilter(Form& form, Filters& filters)
{
    enum Part { In = 1, Out, Either };
    const std::pair<QString, QString> lines[] = {
        {"Cash", "موردی"}, {"Eshterak", "مشترک "}, {"Gholak", "قلک"}, {"Zebh", "ذبح"}, {"Order", "تاج گل"}};

    std::vector<Field*> lists;
    for (const auto& [flag, caption] : lines) {
        const FieldOptions options{.column = flag == "Order" ? "[Order]" : flag, .stored = false};
        auto& list =
            form.add<ComboField>(flag + "Combo", caption, {{In, "باشد"}, {Out, "نباشد"}, {Either, "هردو"}}, options);
        lists.push_back(&list.setClearable(false));
    }
    Filter& filter = filters.custom("Type", "نوع دهشمند", lists, [lists] {
        std::vector<Sql> conditions;
        for (const Field* list : lists) {
            if (list->value() != Either)
                conditions.push_back(equals("COALESCE(Person." + list->column() + ", 0)", list->value() == In));
        }
        return allOf(conditions);
    });
    return filter.apart().onChange([&filter, lists] {
        for (Field* list : lists) {
            if (filter.isTicked() && list->isEmpty())
                list->setValue(Either);
        }
    });
}

} // namespace

/// Finds donors by any of their data and works on those that are marked. The marks lie in the database, for all users.
class TPersonOperationForm : public Form {
public:
    TPersonOperationForm();

private:
    ui::Item filterTab();
    ui::Item resultTab();
    void runFilter();
    void markAll(bool marked);

    Tabs tabs{this};
    Filters filters{this};
    TagBox tags{this, filters};
    GroupBox groups{this, filters};
    PropertyBox properties{this, filters};
    Grid grid{this, {.columns = resultColumns(), .ticks = true, .frozen = 4, .search = GridSearch::Filter}};
    Batches batches{this, grid};
    Action& back = returnAction("AReturn");
    Sql WhereStr; ///< Of the last run. Before the first it holds for every donor.
};

const Screen<TPersonOperationForm> registered("PersonOperationForm", Line::Donors, Opens::AsPage);

TPersonOperationForm::TPersonOperationForm() : Form("عملیات دهشمندان")
{
    grid.storeTicks("Selected",
                    [](const db::Table& rows, bool ticked) { selection::mark(rows.numbers("PersonId"), ticked); });
    setContent(ui::Column{ui::Grow(tabs.add({{"فیلتر دهشمندان", filterTab()}, {"نمایش اطلاعات", resultTab()}}))});
}

ui::Item TPersonOperationForm::filterTab()
{
    addRegisterFilters(filters);
    const Filter& lines = addLinesFilter(*this, filters);

    using namespace ui;
    return Grow(Column{
        Group({}, Column{filters.panel(4, 5), lines.item()}),
        Grow(Row{Grow(tags.item()), Grow(groups.item()), Grow(properties.item())}),
        Buttons{action({"AFilter", "نمايش", "Ctrl+Enter"}, [this] { runFilter(); }), back},
    });
}

ui::Item TPersonOperationForm::resultTab()
{
    Action& open =
        rowAction(*this, grid, {"AShow", "مشاهده پرونده دهشمند", {}, "document-open-folder"},
                  [](const db::Row& donor) { TLib::ShowDialog<TPersonDocForm>({donor.number("PersonId")}); });
    grid.onEnter(open);

    using namespace ui;
    Items tools{action({"SelectAll", "انتخاب همه", {}, "checkbox"}, [this] { markAll(true); }),
                action({"UnSelectAll", "عدم انتخاب", {}, "edit-clear"}, [this] { markAll(false); }), Separator(), open};
    std::ranges::copy(addPersonBatches(batches), std::back_inserter(tools));
    return Grow(Column{
        Toolbar(tools),
        Grow(grid),
        Buttons{grid.newCountLabel(), Separator(), grid.newTickedLabel(), batches.progress(), Stretch(), back},
    });
}

void TPersonOperationForm::runFilter()
{
    selection::settleLineFlags();
    const Sql where = filters.where();
    grid.load(selection::donorList(where));
    WhereStr = where;
    tabs.setCurrentIndex(1);
    grid.setFocus();
}

void TPersonOperationForm::markAll(bool marked)
{
    operation([&] { selection::mark(WhereStr, marked); });
    grid.reload();
}
