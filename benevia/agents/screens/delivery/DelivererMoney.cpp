#include "agents/screens/delivery/DelivererTabs.h"

namespace {

using enum report::Column::Kind;

GridSpec collectionsGrid()
{
    return {.columns = {rowNumberColumn(), col::date("Date", "تاریخ"),
                        col::money("SumAmount", "جمع مبالغ وصول شده").sum(), col::text("Babat", "بابت"),
                        col::text("Cmnt", "توضیحات")},
            .name = "Collections"};
}

report::List collectionsPaper()
{
    return {.title = "گزارش وصول های مامور تحویل",
            .rowNumber = "ردیف",
            .columns = {{"Date", "تاریخ", Date},
                        {"SumAmount", "جمع مبلغ وصول", Money, true},
                        {"Babat", "بابت"},
                        {"Cmnt", "توضیحات"}}};
}

GridColumns depositColumns()
{
    return {col::number("VarizId", "ش تراکنش").count(), col::date("Date", "تاریخ"), col::money("Amount", "مبلغ"),
            col::text("PardakhtTypeName", "نحوه واریز"), col::text("Cmnt", "توضیحات")};
}

report::List depositsPaper()
{
    return {.title = "گزارش واریز های مامور تحویل",
            .rowNumber = {},
            .columns = {{"VarizId", "ش تراکنش", Number},
                        {"Date", "تاریخ", Date},
                        {"Amount", "مبلغ", Money, true},
                        {"PardakhtTypeName", "نحوه واریز"},
                        {"Cmnt", "توضیحات"}},
            .sumLabel = "جمع مبلغ :"};
}

ActionSpec showButton(const QString& name)
{
    return {name, "نمایش", {}, "view-filter", Tone::Main};
}

Filter& forwardsOnly(Filter& dates)
{
    return dates.onlyIf([&start = dates.input(0), &end = dates.input(1)] {
        const bool forwards = end.isEmpty() || start.text() <= end.text();
        if (!forwards)
            showError("تاریخ پایان نمیتواند از تاریخ شروع کمتر باشد");
        return forwards;
    });
}

} // namespace

DelivererMoney::DelivererMoney(DelivererPage& page)
    : page(page), spec(page.spec.money), views(&page, "MoneyTabs"), filters(&page, {.tickBoxes = false}),
      collections(page, {.grid = collectionsGrid(),
                         .read =
                             [this](const AgentAccount& account) {
                                 return numbered(db::query(accounts::collections(account, filters.where())));
                             }}),
      deposits(page,
               {.columns = depositColumns(),
                .listPaper =
                    [this](const db::Table& rows) { return this->page.paper(depositsPaper(), rows, &deposits.dates); },
                .changed = [this] { showTotals(); },
                .datesCaption = "تاریخ واریز از ",
                .filter = showButton("aRefreshVariz"),
                .actionStem = "aVariz",
                .certificate = spec.certificate,
                .readsWithoutAgent = true}),
      totals(&page, {"TotalVosoolEdit", "TotalVarizEdit", "EkhtelafEdit"})
{
    forwardsOnly(deposits.dates);
}

Tabs::Tab DelivererMoney::tab()
{
    views.add({{"وصولی مامور", collectionsView()}, {"واریز های مامور", deposits.item()}});
    return {"F4 وصولی و واریز", ui::Column{views, totals.item()}, [this] { load(); }};
}

ui::Item DelivererMoney::collectionsView()
{
    Filter& dates = forwardsOnly(filters.range("VosoolDate", "تاریخ وصول از ", "MamorAcc.Date", Typed::Date));
    Action& show = page.action(showButton("aRefreshVosool"), [this] { collections.load(); });
    filters.onEnter(show);

    Filter& search = page.addSearch(filters, "VosoolSearch",
                                    {{"تاريخ", {"Date"}}, {"شرح", {"Cmnt"}}, {"مبلغ", {"Amount"}, Typed::Number}});
    search.onChange([this] {
        collections.load();
        showTotals();
    });

    Action& print = collections.printAction(
        {spec.collectionsPrintAction, "چاپ لیست وصولی مامور"},
        [this, &dates](const db::Table& rows) { return page.paper(collectionsPaper(), rows, &dates); });
    return collections.item({print}, {dates.item(), show, ui::Separator(), search.item()});
}

void DelivererMoney::load()
{
    totals.clear();
    deposits.load();
    collections.load();
    showTotals();
}

void DelivererMoney::showTotals()
{
    const auto sum = [](const AccountList& list, const char* column) {
        return list.grid.isEmpty() ? 0 : list.grid.shownRows().sum(column);
    };
    totals.showPlain({sum(collections, "SumAmount"), sum(deposits, "Amount")}, spec.separatesThousands);
}
