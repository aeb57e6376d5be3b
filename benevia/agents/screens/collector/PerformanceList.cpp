#include "agents/screens/collector/PerformanceList.h"

#include "core/Prompts.h"

namespace {

constexpr auto SettledText = "محاسبه شده";
constexpr auto UnsettledText = "محاسبه نشده";

enum Relation { On = 1, After, Before, Between };

GridColumn settledColumn(const QString& name, const collectors::Settlement& settlement)
{
    return col::text(name, "وضعیت").from([flag = settlement.flag](const db::Row& row) -> Value {
        return row.isNull(flag) ? "" : row.flag(flag) ? SettledText : UnsettledText;
    });
}

GridColumns subscriptionColumns(const QString& giverCaption, const GridColumn& date)
{
    return {rowNumberColumn(),
            col::number("EshterakId", "ش اشتراک"),
            col::text("EhdaKonandeh", giverCaption),
            col::money("Amount", "مبلغ"),
            col::text("GhabzTypeName", "نوع اشتراک"),
            date,
            col::number("tedad", "تعداد وصول"),
            col::money("ArzeshStr", "ارزش ریالی").sum()};
}

std::vector<report::Column> printedSubscriptions(const GridColumn& date)
{
    using enum report::Column::Kind;
    return {{date.name, date.caption, Date}, {"ArzeshStr", "ارزش ریالی", Money, true},
            {"Amount", "مبلغ", Money},       {"EshterakId", "ش اشتراک", Number},
            {"EhdaKonandeh", "اهداکننده"},   {"GhabzTypeName", "نوع اشتراک"},
            {"tedad", "تعداد وصول", Number}};
}

} // namespace

PerformanceSpec registeredSubscriptions()
{
    const GridColumn date = col::date("SabtDate", "تاریخ ثبت");
    return {.name = "Created",
            .columns = subscriptionColumns("اهداکننده", date) +
                       GridColumns{settledColumn("VaziyatStr", collectors::registrations)},
            .read = collectors::registered,
            .date = date,
            .countColumn = "tedad",
            .typeColumn = "GhabzTypeId",
            .settlement = &collectors::registrations,
            .printed = printedSubscriptions(date)};
}

PerformanceSpec endedSubscriptions()
{
    const GridColumn date = col::date("HazfDate", "تاریخ حذف");
    return {.name = "Deleted",
            .columns = subscriptionColumns("اهدا کننده", date),
            .read = collectors::ended,
            .date = date,
            .countColumn = "tedad",
            .search = {{"ش اشتراک", "EshterakId"},
                       {"اهدا کننده", "EhdaKonandeh", SearchedColumn::Part},
                       {"تاریخ حذف", "HazfDate", SearchedColumn::Whole}},
            .title = " عملكرد منفي مامور وصول ",
            .printed = printedSubscriptions(date)};
}

PerformanceSpec changedSubscriptions()
{
    using enum report::Column::Kind;
    const GridColumn date = col::date("Date", "تاریخ تغییر");
    return {.name = "Changed",
            .key = "EshterakChangeId",
            .columns = {col::number("EshterakChangeId", "شماره").count(), col::number("EshterakId", "ش اشتراک"), date,
                        col::money("OldAmount", "مبلغ قبلی"), col::text("OldGhabzTypeName", "نوع قبلی"),
                        col::money("NewAmount", "مبلغ جدید"), col::text("NewGhabzTypeName", "نوع جدید"),
                        col::money("OldMonthAmount", "ارزش ماهانه قبلی").sum(),
                        col::money("NewMonthAmount", "ارزش ماهانه جدید").sum(),
                        col::money("ChangeAmount", "میزان تغییر").sum(),
                        col::number("GhabzPaidNumber", "قبوض وصول شده"),
                        settledColumn("StateStr", collectors::changes)},
            .read = collectors::changed,
            .date = date,
            .countColumn = "GhabzPaidNumber",
            .typeColumn = "NewGhabzTypeId",
            .settlement = &collectors::changes,
            .printed = {{date.name, date.caption, Date},
                        {"ChangeAmount", "میزان تغییر", Money, true},
                        {"NewAmount", "مبلغ جدید", Money},
                        {"EshterakId", "ش اشتراک", Number},
                        {"MamorFamily", "مامور تغییر"},
                        {"NewGhabzTypeName", "نوع جدید"},
                        {"GhabzPaidNumber", "قبوض وصول شده", Number}}};
}

PerformanceList::PerformanceList(AgentPage& page, PerformanceSpec given)
    : AccountList(page, {.grid = {.columns = given.columns, .key = given.key, .name = given.name},
                         .read =
                             [this](const AgentAccount& account) {
                                 shownCriteria = criteriaInWords();
                                 return numbered(spec.read(account.agent, filters.where()));
                             },
                         .search = given.search}),
      spec(std::move(given)), filters(&page, {.suffix = spec.name})
{
    addFilters();
}

void PerformanceList::addFilters()
{
    filters.compare("Date", spec.date.caption + " :", spec.date.name, Typed::Date, Compared::StrictSides);
    relation = static_cast<ComboField*>(page.fields().find("DateCombo" + spec.name));
    relation->setChoices({{On, "برابر"}, {After, "بزرگتر"}, {Before, "كوچكتر"}, {Between, "تا"}});

    filters.equal("Count", "حداقل تعداد وصول :", {}).startsAt(0).where([this](const Value& least) {
        return Sql(spec.countColumn + " >= ?", least);
    });
    if (!spec.typeColumn.isEmpty()) {
        constexpr Id any = -1;
        filters.lookup("Type", "نوع اشتراک :", spec.typeColumn, {{{any, "همه انواع"}}, lookups::periodTypes()})
            .except(any, {});
    }
    if (spec.settlement)
        filters.yesNo("Settled", "وضعیت :", "COALESCE(" + spec.settlement->flag + ", 0)", SettledText, UnsettledText);
}

Tabs::Tab PerformanceList::tab(const QString& caption)
{
    Action& filter = page.action({"AFilter" + spec.name, "فیلتر"}, [this] { load(); });
    filters.onEnter(filter);

    ui::Items tools{filter, printAction({"APrint" + spec.name, "چاپ"}, [this](const db::Table& rows) {
                        return routePaper({.columns = spec.printed}, rows, "جمع ارزش به ریال :")
                            .title(spec.title + page.agentText())
                            .condition(shownCriteria);
                    })};
    if (spec.settlement)
        std::ranges::copy(settleActions(), back_inserter(tools));
    return {caption, ui::Column{filters.panel(5), item(tools)}, [this] { load(); }};
}

ui::Items PerformanceList::settleActions()
{
    const auto settleCurrent = [this](bool settled) {
        return [=, this](const db::Row& row) { settle({row.number(spec.key)}, settled); };
    };
    const auto settleShown = [this](const db::Row&) {
        if (confirm("وضعيت کليه رکوردهاي فيلتر شده به محاسبه شده تغيير خواهد کرد آيا اطمينان داريد؟"))
            settle(grid.shownRows().numbers(spec.key), true);
    };
    return {ui::Separator(),
            rowAction({"ASettle" + spec.name, "تغییر وضعیت به محاسبه شده", {}, "dialog-ok-apply"}, settleCurrent(true)),
            rowAction({"AUnsettle" + spec.name, "تغییر وضعیت به محاسبه نشده", {}, "edit-undo"}, settleCurrent(false)),
            rowAction({"ASettleAll" + spec.name, "تغییر وضعیت به محاسبه شده به صورت گروهی", {}, "edit-select-all"},
                      settleShown)};
}

void PerformanceList::settle(const std::vector<Id>& rows, bool settled)
{
    spec.settlement->mark(rows, settled);
    load();
}

QString PerformanceList::criteriaInWords()
{
    QString words;
    if (const Filter& date = filters["Date"]; !date.condition().isEmpty()) {
        static const std::map<Id, const char*> leads{{On, " در تاريخ "},
                                                     {After, " در تاريخ هاي بعد از "},
                                                     {Before, " در تاريخ هاي قبل از "},
                                                     {Between, " از تاريخ "}};
        words = leads.at(relation->id()) + date.input(0).text();
        if (!date.input(1).isEmpty())
            words += " تا تاريخ " + date.input(1).text();
    }
    if (const Value least = filters["Count"].value(); !least.isNull())
        words += " با حداقل تعداد وصول " + least.text();
    return words;
}
