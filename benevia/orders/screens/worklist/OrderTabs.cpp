#include "orders/screens/worklist/OrderTabs.h"

#include "core/ErrorLog.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "orders/records/Ceremonies.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/OrderColumns.h"
#include "orders/screens/worklist/StateChanges.h"
#include "orders/screens/worklist/WorkListPrints.h"
#include "ui/Messages.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

using enum ProductOrderState;

struct OrderTabs::List {
    std::optional<ProductOrderState> state; ///< None for all.
    QString name;
    QString caption;
    QString printTitle = {}; ///< Empty for a list that is not printed.

    bool hasLeft() const { return state == Sent || state == Returned; }
};

namespace {

constexpr auto FinishedTitle = "گزارش از سفارشات تاج گل انجام شده";
constexpr Id allCeremonies = 0;

GridColumns listColumns(bool withState, bool withAgent)
{
    GridColumns columns{col::number("ProductOrderId", "ش سفارش").count()};
    if (withState)
        columns.push_back(col::text("ProductOrderStateName", "وضعیت"));
    columns = columns + orderColumns({"PersonName", "Date", "CeremonyDate", "CeremonyTime", "PlaceName",
                                      "CeremonyOwnerName", "CeremonyTypeName", "ProductTypeName", "ProductName"});
    if (withAgent)
        columns.push_back(col::text("Mamor", "مامور"));
    return columns;
}

GridColumns summaryColumns()
{
    return {col::date("CeremonyDate", "تاریخ").count(), col::date("CeremonyTime", "زمان"),
            col::text("CeremonyOwnerName", "مرحوم"),    col::text("PlaceName", "مکان"),
            col::text("CeremonyTypeName", "نوع مراسم"), col::text("ProductTypeName", "نوع تاج گل"),
            col::text("ProductName", "نام تاج گل"),     col::text("Mamor", "مامور ارسال"),
            col::number("SumProduct", "تعداد").sum()};
}

/// An order that was changed after it had been prepared must be made again.
RowColours redIfChanged(const db::Row& order)
{
    return {order.text("OldProductOrderStateStr").isEmpty() ? QColor() : theme::red};
}

Choices ceremoniesOn(const Value& date)
{
    std::vector<Choice> choices;
    for (const db::Row& row : db::query(ceremonies::select(equals("CeremonyDate", date)) + "ORDER BY CeremonyId"))
        choices.push_back({row["CeremonyId"], ceremonies::description(row)});
    if (!choices.empty())
        choices.insert(choices.begin(), {allCeremonies, "همه"});
    return choices;
}

} // namespace

const std::vector<OrderTabs::List> OrderTabs::lists{
    {Registered, "Start", "ثبت شده"},
    {InPreparation, "Before", "درحال آماده سازی"},
    {Printed, "Doing", "چاپ شده", "گزارش از سفارشات تاج گل در حال انجام"},
    {Installed, "Done", "نصب شده", FinishedTitle},
    {Sent, "Send", "ارسال شده", FinishedTitle},
    {Returned, "Return", "برگشت شده", FinishedTitle},
    {std::nullopt, "All", "همه", FinishedTitle},
};

OrderTabs::OrderTabs(Form* form)
    : form(form),
      history(form->action({"aShowOldState", "نمایش وضعیت قبلی", {}, "view-history"}, [this] { showHistory(); })),
      print(form->action({"aPrintPOrderList", "چاپ لیست"}, [this] { printList(); }))
{
    for (Action* action : {&history, &print})
        action->enabledWhen([this] { return !gridInView().isEmpty(); });
    addFilters();
}

void OrderTabs::addFilters()
{
    Filter& date = filters.equal("CeremonyDate", "تاریخ :", "CeremonyDate", Typed::Date).apart();
    date.startsAt(TodaySolarDate).ticked().keepsInput();
    filters.contains("PersonName", "اهداکننده :", {"PersonName"}).apart().keepsInput();
    filters.lookup("ProductType", "نوع کالا :", "Product.ProductTypeId", orders::productTypes()).apart().keepsInput();

    // The ceremonies on offer are those of the date shown, whether or not its own box is ticked.
    Field& day = date.input();
    Filter& ceremony = filters.lookup("Ceremony", "مراسم :", "ProductOrder.CeremonyId").apart();
    ceremony.except(allCeremonies, {}).follows(date, [&day](const Value&) { return ceremoniesOn(day.value()); });
    ceremony.onChange([&] {
        if (ceremony.isTicked() && day.isEmpty())
            warn("تاریخ انتخاب نشده است ابتدا تاریخ مراسم را انتخاب نمایید");
    });
}

Action& OrderTabs::dayButton(const QString& name, const QString& caption, QString (*day)())
{
    Filter& date = filters["CeremonyDate"];
    return form
        ->action({.name = name, .caption = caption, .secured = false}, [&date, day] { date.input().changeTo(day()); })
        .enabledWhen([&date] { return date.isTicked(); });
}

ui::Item OrderTabs::item(Action& details)
{
    for (const List& list : lists)
        addList(list, details);
    addSummary();

    using namespace ui;
    const Row date{filters["CeremonyDate"].item(), dayButton("aToday", "امروز", [] { return TodaySolarDate; }),
                   dayButton("aTomorrow", "فردا", [] { return addSolarDays(currentSolarDate(), 1); })};
    const Fields criteria(
        2, {date, filters["PersonName"].item(), filters["Ceremony"].item(), filters["ProductType"].item()});
    Action& show =
        form->action({"aSearchPOrder", "نمایش", "Ctrl+F", "view-filter", Tone::Main}, [this] { tabs.reload(); });
    return Column{Group({}, Row{Grow(criteria), Column{Stretch(), show}}), Grow(tabs)};
}

void OrderTabs::addList(const List& list, Action& details)
{
    Grid& grid = *grids.emplace_back(new Grid(form, {.columns = listColumns(!list.state, !list.state || list.hasLeft()),
                                                     .ticks = true,
                                                     .search = GridSearch::Highlight,
                                                     .colours = redIfChanged,
                                                     .name = list.name + "Grid"}));
    const StateChanges changes(*form, grid);
    ui::Items tools = list.state ? changes.tools(*list.state) : ui::Items();
    ui::Items popup{history};
    if (list.state == Registered)
        popup.push_back(changes.jumpMenu());
    if (list.state == InPreparation)
        tools.emplace_back(form->action({"aEhdakonandehPrint", "ساخت فایل اهداکننده", {}, "document-export"},
                                        [this, &grid] { writeGiversFile(*form, grid.tickedRowsInTurn()); })
                               .enabledWhen([&grid] { return grid.tickedCount() > 0; }));
    if (!tools.empty())
        tools.push_back(ui::Separator());
    tools.emplace_back(details);
    if (!list.printTitle.isEmpty())
        tools.emplace_back(print);

    grid.onEnter(details).setPopup(ui::Menu({}, popup).widget());
    tabs.add({{list.caption, ui::Column{ui::Toolbar(tools), ui::Grow(grid)}, [&, this] { load(grid, list); }}});
}

void OrderTabs::addSummary()
{
    Grid& grid = *grids.emplace_back(
        new Grid(form, {.columns = summaryColumns(), .search = GridSearch::Highlight, .name = "SumGrid"}));
    tabs.add({{"گزارش کلی ", ui::Column{ui::Toolbar{print}, ui::Grow(grid)}, [this, &grid] {
                   grid.load(orders::summary(allOf({orders::onLiveReceipt(), filters.where()}))
                                 .readingWhole(orders::anyOrderReads, orders::whyAnyOrder));
               }}});
}

void OrderTabs::load(Grid& grid, const List& list)
{
    // What has left the workshop is followed up whatever the day of its ceremony.
    const Sql criteria = list.hasLeft() ? filters.whereWithout({"CeremonyDate"}) : filters.where();
    const Sql inState = list.state ? equals("ProductOrder.ProductOrderStateId", *list.state) : Sql();
    registeredUnread = list.state == Registered;
    grid.load(orders::products(allOf({orders::onLiveReceipt(), inState, criteria}))
                  .readingWhole(orders::anyOrderReads, orders::whyAnyOrder));
    registeredUnread = false;
}

void OrderTabs::retryRegistered()
{
    try {
        if (registeredUnread)
            load(*grids.front(), lists.front());
    } catch (const DatabaseError& error) {
        TLib::ErrorRecorder(error); // the user was told the first time
    }
}

void OrderTabs::rewind()
{
    const QSignalBlocker unread(tabs);
    tabs.setCurrentIndex(0);
}

void OrderTabs::showHistory() const
{
    const db::Row order = gridInView().current();
    if (!order.has("OldProductOrderStateStr") || order.text("OldProductOrderStateStr").isEmpty())
        return warn("وضعیت قبلی ندارد.");
    TLib::ShowDialog<TLongMessageForm>({order.text("OldProductOrderStateStr")});
}

void OrderTabs::printList() const
{
    const size_t tab = tabs.currentIndex();
    if (tab < lists.size())
        printOrderList(lists[tab].printTitle, lists[tab].name + "Dataset", gridInView().shownRows());
    else
        printOrderSummary(gridInView().shownRows());
}
