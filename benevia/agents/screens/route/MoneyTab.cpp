#include "agents/screens/route/MoneyTab.h"

#include "core/NumberToString.h"

namespace {

using enum report::Column::Kind;

AccountListSpec collectionList()
{
    const auto inWords = [](const db::Table& shown) -> QString {
        return shown.isEmpty() ? QString() : NumberToWords(shown.sum("AmountStr")).trimmed() + " ريـال";
    };
    const auto read = [](const AgentAccount& account) {
        return numbered(db::query(accounts::collections(account))).withColumn("AmountStr", [](const db::Row& day) {
            return qAbs(day.number("SumAmount"));
        });
    };
    return {
        .grid = {.columns = {rowNumberColumn(), col::date("Date", "تاريخ"), col::text("Babat", "بابت"),
                             col::text("Cmnt", "شرح").footer(inWords), col::money("AmountStr", "جمع مبلغ وصول").sum()},
                 .sortable = false,
                 .name = "Collections"},
        .read = read,
        .search = {
            {"تاريخ", "Date", SearchedColumn::Whole}, {"شرح", "Cmnt", SearchedColumn::Part}, {"مبلغ", "SumAmount"}}};
}

GridColumns depositColumns()
{
    return {col::number("VarizId", "ش واریز"), col::date("Date", "تاریخ واریز"),
            col::text("PardakhtTypeName", "نحوه پرداخت"), col::text("Cmnt", "شرح ( ش فیش / نام بانک )"),
            col::money("Amount", "مبلغ واریز").sum()};
}

report::Report depositsPaper(const db::Table& rows)
{
    return routePaper({.columns = {{"VarizId", "شماره", Number},
                                   {"Date", "تاریخ واریز", Date},
                                   {"PardakhtTypeName", "نحوه واریز"},
                                   {"Amount", "مبلغ واریز", Money, true},
                                   {"Cmnt", "شرح واریز"}}},
                      rows, "جمع به ریال :");
}

} // namespace

MoneyTab::MoneyTab(RoutePage& page, const MoneyTabSpec& spec)
    : page(page), collections(page, collectionList()),
      deposits(page,
               {.columns = depositColumns(),
                .listPaper = [&page, lead = spec.depositListTitle](
                                 const db::Table& rows) { return depositsPaper(rows).title(page.titleOf(lead, rows)); },
                .changed = [this] { showBalance(); },
                .deleteQuestion = spec.deleteQuestion}),
      balance(&page, {"SumVosoolEdit", "SumVarizEdit", "SSumEdit"})
{
    deposits.onFiltered([this] { showBalance(); });
}

Tabs::Tab MoneyTab::tab()
{
    Action& print = collections.printAction({"AChapeListVosoli", "چاپ ليست وصولي مامور"},
                                            [this](const db::Table& rows) { return collectionsPaper(rows); });
    const ui::Item lists =
        page.innerTabs("MoneyTabs", {{"وصولی مامور", collections.item({print}), [this] { collections.load(); }},
                                     {"واریز های مامور", deposits.item(), [this] { deposits.load(); }}});
    return {"F4 وصولی و واریز", ui::Column{lists, balance.item()}, [this] { showBalance(); }};
}

void MoneyTab::showBalance()
{
    balance.clear();
    if (page.hasAgent())
        balance.show(accounts::balance(page.account()));
}

report::Report MoneyTab::collectionsPaper(const db::Table& rows) const
{
    return routePaper({.columns = {{"Date", "تاريخ", Date},
                                   {"Babat", "بابت"},
                                   {"SumAmount", "جمع مبلغ وصولي", Money, true},
                                   {"Cmnt", "شرح"}}},
                      rows)
        .title(page.titleOf(" جمع وصولي هاي ", rows));
}
