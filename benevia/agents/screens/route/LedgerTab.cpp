#include "agents/screens/route/LedgerTab.h"

#include "ui/grid/ColumnsNamed.h"

namespace {

GridColumns columnsOf(const RouteDesk& desk, const QStringList& names)
{
    return columnsNamed({col::number("MamorAccId", "شماره").count(), rowNumberColumn(), col::date("Date", "تاريخ ثبت"),
                         col::text("MonthTypeName", "دوره"), col::text("Babat", "بابت"), col::text("Cmnt", "شرح"),
                         col::number("ID", "ش قبض"), col::number("GroupID", desk.sourceCaption),
                         col::text(desk.line.typeName(), desk.typeCaption), col::text("StreetName", "نام خيابان"),
                         col::money("Amount", "مبلغ").sum(), col::money("SumAmount", "مبلغ").sum()},
                        names);
}

} // namespace

LedgerTab::LedgerTab(RoutePage& page, const LedgerTabSpec& spec)
    : page(page), detailChoice(page, ReceiptChoice::AndState, "2", [this] { detail.load(); }),
      totalsChoice(page, ReceiptChoice::TypeAndPeriod, "3", [this] { totals.load(); }),
      detail(page,
             {.grid = {.columns = columnsOf(page.desk, {"MamorAccId", "Date", "MonthTypeName", "Babat", "Cmnt", "ID",
                                                        "GroupID", page.desk.line.typeName(), "StreetName", "Amount"}),
                       .name = "Ledger"},
              .read =
                  [this, &line = page.desk.line, rows = spec.rows](const AgentAccount& account) {
                      return db::query(routes::ledger(line, allOf({rows(account), detailChoice.where()})));
                  },
              .search = {{"ش قبض", "ID"}, {page.desk.sourceCaption, "GroupID"}}},
             {"AMoshahedehHesab", "مشاهده اطلاعات كامل اين سطر"}, spec.viewer),
      totals(page, {.grid = {.columns = columnsOf(page.desk, {"Radif", "MonthTypeName", "Babat",
                                                              page.desk.line.typeName(), "StreetName", "SumAmount"}),
                             .name = "LedgerTotals"},
                    .read = [this, &line = page.desk.line](const AgentAccount& account) {
                        const Sql where = allOf({account.rowsOf("MamorAcc"), totalsChoice.where()});
                        return numbered(db::query(routes::ledgerTotals(line, where)));
                    }})
{
}

ui::Item LedgerTab::item()
{
    Action& printDetail =
        detail.printAction({"AChapeHesab", "چاپ حساب"}, [this](const db::Table& rows) { return detailPaper(rows); });
    Action& printTotals = totals.printAction({"AChapKholasehHesab", "چاپ خلاصه حساب"},
                                             [this](const db::Table& rows) { return totalsPaper(rows); });
    return page.innerTabs(
        "LedgerTabs",
        {{"ریز حساب", detail.item({detail.view, printDetail}, detailChoice.items()), [this] { detail.load(); }},
         {"حساب کل", totals.item({printTotals}, totalsChoice.items()), [this] { totals.load(); }}});
}

report::Report LedgerTab::detailPaper(const db::Table& rows) const
{
    using enum report::Column::Kind;
    const QString state = detailChoice.stateText();
    return routePaper({.rowNumber = {},
                       .columns = {{"MamorAccId", "شماره", Number},
                                   {"MonthTypeName", "دوره"},
                                   {"Date", "تاريخ ثبت", Date},
                                   {"ID", "ش قبض", Number},
                                   {page.desk.line.typeName(), page.desk.typeCaption},
                                   {"Amount", "مبلغ", Money, true},
                                   {"StreetName", "نام خيابان"},
                                   {"GroupID", page.desk.sourceCaption, Number}},
                       .lines = {{"بابت : [Babat]", "شرح : [Cmnt]"}}},
                      rows)
        .title(page.titleOf((state.isEmpty() ? QString("همه سطرها") : state) + ' ', rows))
        .condition(detailChoice.description());
}

report::Report LedgerTab::totalsPaper(const db::Table& rows) const
{
    return routePaper({.columns = {{"MonthTypeName", "دوره"},
                                   {page.desk.line.typeName(), page.desk.typeCaption},
                                   {"SumAmount", "مبلغ", report::Column::Money, true},
                                   {"StreetName", "نام خيابان"},
                                   {"Babat", "بابت"}}},
                      rows)
        .title(page.titleOf(" خلاصه حساب ", rows))
        .condition(totalsChoice.description());
}
