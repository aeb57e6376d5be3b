#include "agents/screens/remarks/RemarkForms.h"
#include "donors/records/Lookups.h"
#include "report/windows/GridList.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/patterns/DeleteAction.h"

namespace {

GridColumns columnsOf(const RemarkTopic& topic)
{
    return {col::number(topic.book.keyColumn(), "شماره"),
            col::text("MamorStr", "مامور"),
            col::date("Date", "تاریخ"),
            col::text(topic.book.kindNameColumn(), topic.kindCaption),
            col::text("Type", "قسمت"),
            col::number("TypeId", "ش ارجاع"),
            col::number("PersonId", "ش دهشمند"),
            col::text("Comment", "شرح")};
}

} // namespace

RemarkListForm::RemarkListForm(const RemarkTopic& topic)
    : ListForm({.caption = topic.listCaption,
                .grid = {.columns = columnsOf(topic)},
                .search = {"aFilter", "فیلتر"},
                .tickBoxes = true}),
      topic(topic)
{
    addFilters();
    Action& add = action({"aNew", "جدید"}, [this] { enter(0); });
    Action& edit = grid.needsRow(action({"aEdit", "ویرایش"}, [this] { enter(grid.currentKey()); }));
    Action& erase = deleteAction(*this, grid, {"aDelete", "حذف"}, [&book = topic.book](const db::Row& remark) {
        book.remove(remark.number(book.keyColumn()));
    });
    Action& print = action({"aPrint", "چاپ"}, [this, &topic] {
        const QStringList printed{
            topic.book.keyColumn(), "Date", "MamorStr", topic.book.kindNameColumn(), "Type", "TypeId", "PersonId"};
        report::preview(report::gridList({.title = topic.printTitle}, grid, grid.shownRows(), printed));
    });
    grid.onInsert(add).onEnter(edit).onDelete(erase);
    layOut({}, {add, edit, erase, ui::Separator(), print});
}

void RemarkListForm::addFilters()
{
    std::vector<Choice> parts = partsOfTheWork();
    parts.resize(3);

    Filter& year = filters.year("Year", "سال", "Remark.Year").ticked();
    static_cast<SpinField&>(year.input()).setRange(1390, 1500);
    filters.lookup("Mamor", "مامور", "Remark.MamorId", lookups::agentsByName(AgentRole::Any, lookups::All)).alwaysOn();
    filters.lookup("Kind", topic.kindCaption, "Remark." + topic.book.kindColumn(), topic.book.kinds()).alwaysOn();
    filters.lookup("Type", "قسمت", "Remark.Type", parts).alwaysOn();
    const auto addBound = [this](const QString& name, const QString& caption, const QString& condition) {
        filters.equal(name, caption, {}, Typed::Date).alwaysOn().where([condition](const Value& date) {
            return Sql(condition, date);
        });
    };
    addBound("StartDate", "از تاریخ", "Remark.Date >= ?");
    addBound("EndDate", "تا تاریخ", "Remark.Date <= ?");
}

void RemarkListForm::enter(Id remark)
{
    const int line = grid.currentLine();
    const auto saved = TLib::AskDialog<Id>(topic.entryForm, remark);
    grid.reload();
    if (remark != 0)
        grid.setCurrentLine(std::min(line, grid.size() - 1));
    else if (saved)
        grid.locate(*saved);
}
