#include "agents/records/Deliveries.h"
#include "agents/screens/delivery/DelivererTabs.h"

namespace {

GridColumns ledgerColumns()
{
    return {col::number("MamorAccId", "کد تراکنش").count(),
            col::number("ID", "سریال قبض"),
            col::number("PersonId", "کد دهشمند"),
            col::text("PersonFullName", "دهشمند"),
            col::date("Date", "تاریخ"),
            col::money("Amount", "مبلغ").sum(),
            col::text("Babat", "بابت"),
            col::text("Cmnt", "توضیحات")};
}

AccountListSpec totalList()
{
    return {.grid = {.columns = {col::number("Year", "سال"), col::number("COUNT_MamorAccId", "تعداد رکورد "),
                                 col::money("SUM_Amount", "جمع مبلغ کل")},
                     .name = "LedgerTotal"},
            .read = [](const AgentAccount& account) { return db::query(deliveries::ledgerTotal(account)); }};
}

} // namespace

DelivererLedger::DelivererLedger(DelivererPage& page)
    : page(page), spec(page.spec.ledger), views(&page, "LedgerTabs"), filters(&page, {.tickBoxes = false}),
      rows(page,
           {.grid = {.columns = ledgerColumns() + spec.moreColumns, .name = "Ledger"},
            .read =
                [this, &line = page.spec.desk.line](const AgentAccount& account) {
                    return db::query(deliveries::ledger(line, account, allOf({spec.where, filters.where()})));
                }},
           {"aViewAccount", spec.viewCaption}),
      total(page, totalList())
{
}

Tabs::Tab DelivererLedger::tab()
{
    Filter& search =
        page.addSearch(filters, "MamorAccSearch", {{"ش قبض", {"MamorAcc.ID"}, Typed::Number}, {"دهشمند", {"Family"}}});
    search.onChange([this] { rows.load(); });
    Action& printRows = page.action({spec.printAction, "چاپ حساب"}, [this] { print(); });
    return {"F3 حساب مامور",
            views.add({{"ریز حساب", rows.item({rows.view, printRows}, {search.item()}), [this] { rows.load(); }},
                       {"حساب کل", total.item(), [this] { total.load(); }}})};
}

void DelivererLedger::print() const
{
    if (rows.grid.isEmpty())
        return warn("داده ای جهت چاپ وجود ندارد");
    using enum report::Column::Kind;
    report::preview(page.paper({.title = "ریز حساب مامور تحویل",
                                .rowNumber = {},
                                .columns = {{"MamorAccId", "ش تراکنش", Number},
                                            {"ID", "ش قبض", Number},
                                            {"PersonId", "ش دهشمند", Number},
                                            {"PersonFullName", "دهشمند"},
                                            {"Date", "تاریخ", Date},
                                            {"Babat", "بابت"},
                                            {"Amount", "مبلغ", Money, true}},
                                .sumLabel = spec.sumLabel},
                               rows.grid.shownRows()));
}
