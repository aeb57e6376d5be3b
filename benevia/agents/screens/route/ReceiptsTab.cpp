#include "agents/screens/route/ReceiptsTab.h"

#include "core/Prompts.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "report/windows/Output.h"

using enum report::Column::Kind;

GridColumns stateAndAmountColumns(const RouteLine& line, Rials unit)
{
    const auto weighted = [unit](const db::Row& receipt) -> Value {
        if (receipt.isNull("Amount") || receipt.isNull("Difficulty"))
            return {};
        return qRound64(receipt.real("Amount") * receipt.real("Difficulty") / double(unit)) * unit;
    };
    return {
        col::decimal("Difficulty", "درجه سختی").sum(), col::date("Date", "تاريخ"), col::text(line.stateName(), "وضعیت"),
        col::money("AmountDifficulty", "درجه سختی در مبلغ").from(weighted).sum(), col::money("Amount", "مبلغ").sum()};
}

ReceiptsTab::ReceiptsTab(RoutePage& page, ReceiptsTabSpec given)
    : list(page, {.grid = {.columns = given.columns, .name = "Receipts"},
                  .read = [this](const AgentAccount&) { return db::query(spec.list(where(choice))); },
                  .search = given.search}),
      overview(page, {.grid = {.columns = given.overviewColumns, .sortable = false, .name = "ReceiptTotals"},
                      .read = [this](const AgentAccount&) { return db::query(spec.overview(where(overviewChoice))); }}),
      page(page), spec(std::move(given)), choice(page, ReceiptChoice::AndState, {}, [this] { list.load(); }),
      overviewChoice(page, ReceiptChoice::AndStreet, "4", [this] { overview.load(); })
{
}

Tabs::Tab ReceiptsTab::tab(const ui::Items& changes, ui::Items others, const ui::Items& overviewTools)
{
    others.push_back(ui::Separator());
    others.push_back(
        list.printAction({"AChapeList", "چاپ ليستي"}, [this](const db::Table& rows) { return listPaper(rows); }));
    others.push_back(page.action({"ATahvilPrint", "گزارش تحويل"}, [this] { printHandOver(); }));

    const ui::Column detail{list.item(changes, choice.items()), ui::Toolbar(others)};
    const ui::Item totals = overview.item(overviewTools, overviewChoice.items());
    return {"F2 قبوض مامور", page.innerTabs("ReceiptTabs", {{"نمایش جزئی", detail, [this] { list.load(); }},
                                                            {"نمایش کلی", totals, [this] { overview.load(); }}})};
}

Sql ReceiptsTab::where(const ReceiptChoice& lists) const
{
    return allOf({page.account().receiptsOf(page.desk.line.receipts), lists.where()});
}

report::Report ReceiptsTab::listPaper(const db::Table& rows) const
{
    const RouteLine& line = page.desk.line;
    const QString state = choice.stateText();
    return routePaper({.columns = {{line.receiptKey(), "ش قبض", Number},
                                   {"MonthTypeName", "دوره"},
                                   {"Date", "تاريخ", Date},
                                   {"[MamorName] [MamorFamily]", page.desk.agentTitle},
                                   {line.typeName(), page.desk.typeCaption},
                                   {"Amount", "مبلغ", Money},
                                   {"StreetName", "خيابان"},
                                   {line.stateName(), "وضعیت"},
                                   {"Difficulty", "درجه سختی", Number}},
                       .lines = {{"[Name] [Family]", "بابت : [Babat]", "شرح : [Cmnt]"}},
                       .totals = spec.listTotals},
                      rows, {})
        .title(page.titleOf((state.isEmpty() ? QString("همه قبوض") : "قبوض " + state) + ' ', rows))
        .condition(choice.description());
}

void ReceiptsTab::printHandOver() const
{
    if (!page.hasAgent())
        return warn("!!!پرونده مامور وصول انتخاب نشده");

    const report::List layout{.columns = {{"StreetName", "خيابان"},
                                          spec.handOverKind,
                                          {"SumNo", "تعداد قبض", Number},
                                          {"SumAmount", "جمع مبلغ قبض", Money}},
                              .groups = {{.by = {"MonthTypeId"},
                                          .heading = {"[MonthTypeName] [Year]", "تاريخ : [Today]"},
                                          .totals = spec.periodTotals}},
                              .totals = spec.handOverTotals,
                              .closing = QStringList{HandOverClosing.first()} + spec.signatures};
    report::preview(
        routePaper(layout, db::query(spec.handOver(where(choice))), {}).title("قبوض تحويل شده به " + page.agentText()));
}
