#include "agents/records/Surveys.h"
#include "agents/screens/surveys/ArzyabyEdit.h"
#include "agents/screens/surveys/ArzyabyMamor.h"
#include "core/Prompts.h"
#include "donors/records/Lookups.h"
#include "report/Report.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns columns()
{
    return {col::number("ArzyabyId", "شماره"),       col::text("MamorVosol", "مامور وصول"), col::text("Name", "نام"),
            col::text("Family", "نام خانوادگی"),     col::number("RefId", "ش اشتراک"),      col::date("Date", "تاریخ"),
            col::money("ChangeAmount", "تغییر ارزش")};
}

report::List paper()
{
    using enum report::Column::Kind;
    return {.title = "لیست ارزیابی های انجام شده ",
            .columns = {{"ArzyabyId", "شماره", Number},
                        {"MamorVosol", "مامور وصول"},
                        {"RefId", "ش اشتراک", Number},
                        {"[Name] [Family]", "نام مشترک"},
                        {"Date", "تاریخ", Date},
                        {"TamasTypeValue", "نتیجه تماس"},
                        {"AshenaTypeValue", "نحوه آشنایی"},
                        {"MorajeeTypeValue", "زمان مراجعه"},
                        {"ChangeAmount", "تغییر ارزش", Money}},
            .lines = {{"اخلاق : [BarkhordTypeValue]  ،  اطلاع رسانی : [EtelaresaniTypeValue]  ،  "
                       "نظم دروصول : [NazmTypeValue]  ،  آراستگی ظاهری : [ArastegiTypeValue]  ،  "
                       "رضایت : [RezayatTypeValue]"}}};
}

} // namespace

/// The surveys of the subscribers.
class TArzyabyListForm : public ListForm {
public:
    TArzyabyListForm();

private:
    Sql statement(const Sql& where) const override;
    void openSheet(const TArzyabyEditForm::Input& input);
    void remove(Id survey);
    QString conditionLine() const;

    Filter& numbers = filters.between("RefId", "ش اشتراک :", "Arzyaby.RefId", Typed::Number);
    Filter& agent = filters.lookup("Mamor", "مامور وصول :", "Arzyaby.MamorId", lookups::agents(AgentRole::Collector));
    Filter& dates = filters.compare("Date", "تاريخ ثبت :", "Arzyaby.Date", Typed::Date);
    /// Of the rows that were read last; the filters may have been changed since.
    mutable QString shownCriteria;
};

const Screen<TArzyabyListForm> registered("ArzyabyListForm", Line::Agents, Opens::AsPage);

TArzyabyListForm::TArzyabyListForm()
    : ListForm({.caption = "ارزیابی ماموران",
                .grid = {.columns = columns()},
                .search = {"AFilter", "فیلتر"},
                .tickBoxes = true,
                .filterColumns = 5,
                .back = "AReturn"})
{
    Action& add = action({"ANew", "جدید"}, [this] { openSheet({}); });
    Action& edit = grid.needsRow(action({"AEdit", "ویرایش"}, [this] {
        openSheet({grid.currentKey(), grid.current().number("RefId")});
    }));
    Action& erase = grid.needsRow(action({"ADelete", "حذف"}, [this] { remove(grid.currentKey()); }));
    Action& results = action({"aShowNatijeh", "نمایش خلاصه نتایج ارزیابی", {}, "office-chart-bar"},
                             [] { TLib::ShowDialog<TArzyabyMamorForm>(); });
    Action& print = action({"APrintList", "چاپ لیست"}, [this] {
        report::preview(report::Report::list(paper(), grid.shownRows()).condition(shownCriteria));
    });
    grid.onInsert(add).onEnter(edit).onDelete(erase);

    using namespace ui;
    layOut({}, {Text("قسمت مشترکین", TextRole::Heading), Separator(), add, edit, erase, Separator(), results, print});
}

Sql TArzyabyListForm::statement(const Sql& where) const
{
    shownCriteria = conditionLine();
    return surveys::list(where);
}

void TArzyabyListForm::openSheet(const TArzyabyEditForm::Input& input)
{
    const Id survey = TLib::ShowDialog<TArzyabyEditForm>(input).value_or(grid.currentKey());
    search();
    grid.locate(survey);
}

void TArzyabyListForm::remove(Id survey)
{
    if (!confirm("آیا از حذف این رکورد اطمینان کافی دارید ؟"))
        return;
    const Outcome removed = surveys::remove(survey);
    grid.reload();
    if (removed)
        grid.locate(survey - 1);
}

QString TArzyabyListForm::conditionLine() const
{
    static const QStringList byComparison{
        " * در تاریخ : ", " * بزرگتر از : ", " * کوچکتر از تاریخ : ", " * از تاریخ : "};
    const auto ends = [](const Filter& filter) {
        return filter.input(0).text() + (filter.input(1).isEmpty() ? "" : " تا " + filter.input(1).text());
    };
    QString line;
    if (!numbers.condition().isEmpty())
        line += " * از ش اشتراک : " + ends(numbers);
    if (!agent.condition().isEmpty())
        line += " * مامور وصول : " + agent.input().text();
    if (!dates.condition().isEmpty())
        line += byComparison.value(fields().find("DateCombo")->value().number() - 1) + ends(dates);
    return line;
}
