#include "agents/screens/collector/PerformanceList.h"
#include "agents/screens/route/LedgerTab.h"
#include "agents/screens/route/MoneyTab.h"
#include "agents/screens/route/ReceiptsTab.h"
#include "agents/screens/route/StreetsTab.h"
#include "core/Prompts.h"
#include "donors/screens/streets/Street.h"
#include "report/windows/GridList.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/GhabzQueries.h"
#include "subscriptions/screens/dialogs/DalilHazf.h"
#include "subscriptions/screens/dialogs/EshterakPickers.h"
#include "subscriptions/screens/receipts/ReceiptActions.h"
#include "ui/Screens.h"

namespace {

StreetsTabSpec streetsTab()
{
    const GridColumns counted{col::text("GhabzTypeName", "نوع قبض"), col::number("Number", "تعداد قبض").sum()};
    const GridColumn total = col::money("SumAmount", "جمع مبلغ").sum();
    return {.inactiveText = "غير فعال",
            .streetColumns = counted + GridColumns{total},
            .onStreet = collectors::subscribersOn,
            .routeColumns =
                counted + GridColumns{col::money("MinAmount", "کمینه مبلغ"), col::money("MaxAmount", "بیشینه مبلغ"),
                                      col::money("AvgAmount", "میانگین مبلغ"), total,
                                      col::money("Arzesh", "ارزش سالانه").sum(),
                                      col::money("ArzeshMahaneh", "ارزش ماهانه").sum()},
            .onRoute = collectors::subscribersOf,
            .pickStreet = [] { return TLib::ShowDialog<TStreetForm>({.StreetPickMode = true}); },
            .pickAgent = [] { return TLib::ShowDialog<TEshterakMamorSelectForm>(); }};
}

ReceiptsTabSpec receiptsTab()
{
    using enum EshterakGhabzState;
    const std::pair<routes::NamedState, QString> counted[] = {
        {{"Ejad", Issued}, "صادره"},      {{"Chap", Printed}, "چاپ شده"},   {{"Enseraf", Declined}, "انصرافی"},
        {{"Ebtal", Cancelled}, "ابطالی"}, {{"Ayandeh", PayLater}, "آینده"}, {{"Pardakht", Paid}, "پرداختی"}};
    std::vector<routes::NamedState> states;
    GridColumns byState{col::text("GhabzTypeName", "نوع قبض"), col::number("SumNO", "تعداد کل").sum(),
                        col::money("SumPrice", "مبلغ کل").sum()};
    for (const auto& [state, caption] : counted) {
        states.push_back(state);
        byState.push_back(col::number("No" + state.name, caption).sum());
        byState.push_back(col::money("Sum" + state.name, "مبلغ " + caption).sum());
    }

    return {.columns =
                GridColumns{col::number("EshterakGhabzId", "ش قبض").count(), col::number("EshterakId", "ش اشتراک"),
                            col::joined("Moshtarek", "مشترک", {"Name", "Family"}), col::text("Babat", "بابت"),
                            col::text("Cmnt", "شرح"), col::text("GhabzTypeName", "نوع قبض"),
                            col::text("StreetName", "خيابان")} +
                stateAndAmountColumns(subscriptionRoutes, 1),
            .list = collectors::receipts,
            .search = {{"ش قبض", "EshterakGhabzId"},
                       {.text = "كد اشتراك", .column = "EshterakId", .isDefault = true},
                       {"نام خانوادگي", "Family", SearchedColumn::Part}},
            .listTotals = {"جمع كل : [SUM(AmountCreate):money]", "تعداد کل : [COUNT()]",
                           "مجموع درجه سختی : [SUM(Difficulty)]"},
            .overviewColumns = byState,
            .overview =
                [states](const Sql& where) {
                    return routes::receiptsByState(subscriptionRoutes, states, "AmountCreate", where);
                },
            .handOver = [](const Sql& where) { return ghabz::handOver(where); },
            .handOverKind = {"GhabzTypeName", "نوع قبض"},
            .handOverTotals = {"تعداد کل قبوض : [SUM(SumNo)]", "جمع كل به ريال : [SUM(SumAmount):money]"},
            .signatures = {"امضاء امور مالی", "امضاء امور مشترکین", "امضاء مامور وصول"}};
}

/// The detail goes by the receipt as it is now, not by what the ledger row remembers.
Sql ledgerRows(const AgentAccount& account)
{
    return allOf({"EshterakGhabz.Del = 0", account.receiptsOf("EshterakGhabz")});
}

/// An action on Ctrl and a digit, which its button shows.
ActionSpec onDigit(int digit, const QString& name, const QString& caption, const QString& icon = {})
{
    const QString keys = "Ctrl+" + QString::number(digit);
    return {.name = name, .caption = caption + " (" + keys + ')', .keys = keys, .icon = icon, .hint = caption};
}

} // namespace

/// The file of an agent who collects subscription receipts.
class TMamorAccForm : public RoutePage {
public:
    explicit TMamorAccForm(const Input& input);

private:
    Tabs::Tab receiptsWithActions();
    void payAll();
    void endSubscription(const db::Row& receipt);
    report::Report subscribersPaper(const db::Table& rows) const;
    report::Report overviewPaper(const db::Table& rows) const;

    StreetsTab streets{*this, streetsTab()};
    ReceiptsTab receipts{*this, receiptsTab()};
    LedgerTab ledger{*this, {.viewer = "MamorAccViewForm", .rows = ledgerRows}};
    MoneyTab money{*this,
                   {.deleteQuestion = "آيا از حذف اين رديف مطمئن هستيد؟", .depositListTitle = " ليست واريز هاي "}};
    PerformanceList won{*this, registeredSubscriptions()};
    PerformanceList lost{*this, endedSubscriptions()};
    PerformanceList altered{*this, changedSubscriptions()};
};

const Screen<TMamorAccForm> registered("MamorAccForm", Line::Agents, Opens::AsPage, {.agent = 1});

TMamorAccForm::TMamorAccForm(const Input& input)
    : RoutePage("پرونده مامور وصول",
                {.line = subscriptionRoutes,
                 .agentTitle = "مامور وصول",
                 .typeCaption = "نوع قبض",
                 .sourceCaption = "كد اشتراك",
                 .listsOfferAll = true},
                input)
{
    Action& printSubscribers = streets.overview.printAction(
        {"APrintSubscribers", "چاپ"}, [this](const db::Table& rows) { return subscribersPaper(rows); });
    layOut({{"F1  مشترکین", streets.item({printSubscribers})},
            receiptsWithActions(),
            {"F3 حساب مامور", ledger.item()},
            money.tab(),
            {"F5 عملكرد مامور",
             innerTabs("PerformanceTabs", {won.tab("اشتراکهای ایجاد  کرده"), lost.tab("اشتراکهای حذف کرده"),
                                           altered.tab("اشتراک های تغییرکرده")})}});
}

Tabs::Tab TMamorAccForm::receiptsWithActions()
{
    using enum ReceiptCommand;
    AccountList& list = receipts.list;
    const ReceiptActions receipt(*this, list.grid, [&list] { list.load(); });
    Action& view = receipt.view(onDigit(1, "AMoshahedeh", "مشاهده قبض"));
    list.grid.onEnter(view);

    return receipts.tab({view, receipt.print(onDigit(2, "AChape", "چاپ قبض")),
                         receipt.change(Pay, onDigit(3, "APardakht", "پرداخت قبض")),
                         list.rowAction(onDigit(4, "APardakhtAll", "پرداخت كل قبوض انتخابي", "edit-select-all"),
                                        [this](const db::Row&) { payAll(); }),
                         receipt.change(Decline, onDigit(5, "AEnseraf", "انصراف از پرداخت قبض")),
                         receipt.change(Cancel, onDigit(6, "AEbtal", "ابطال قبض"))},
                        {receipt.change(PayLater, onDigit(7, "APayFuture", "پرداخت در آينده")),
                         receipt.change(Transfer, onDigit(8, "AEnteghal", "انتقال قبض")),
                         receipt.change(Return, onDigit(9, "AUndo", "بازگشت به حالت چاپ")),
                         list.rowAction(onDigit(0, "AHazfEshterak", "حذف مشترك", "edit-delete"),
                                        [this](const db::Row& row) { endSubscription(row); })},
                        {receipts.overview.printAction({"APrintOverview", "چاپ"},
                                                       [this](const db::Table& rows) { return overviewPaper(rows); })});
}

void TMamorAccForm::payAll()
{
    if (!confirm("كليه قبض هاي نشان داده شده به حالت پرداخت شده در خواهند آمد\n!!!آيا از انجام اين كار اطمينان داريد"))
        return;
    applyToReceipts(ReceiptCommand::Pay, receipts.list.grid.shownRows());
    receipts.list.load();
}

/// From here a subscription always ends for good.
void TMamorAccForm::endSubscription(const db::Row& receipt)
{
    const auto end = TLib::ShowDialog<TDalilHazfForm>({receipt.number("MamorId")});
    if (!end)
        return;
    const Outcome ended = collectors::endForGood(receipt.number("EshterakId"), end->HazfDateResult,
                                                 end->HazfTypeIdResult, end->HazfMamorId);
    if (ended == Outcome::Refused)
        warn("این اشتراک قبلا حذف شده است");
    receipts.list.load();
}

report::Report TMamorAccForm::subscribersPaper(const db::Table& rows) const
{
    return report::gridList(
               {.sumLabel = {},
                .totals = {"جمع قبوض: [SUM(Number)]", "جمع كل : [SUM(SumAmount):money]",
                           "جمع كل سالانه: [SUM(Arzesh):money]", "جمع كل ماهانه: [SUM(ArzeshMahaneh):money]"}},
               streets.overview.grid, rows)
        .title("گزارش سالیانه قبوض مشترکین " + agentText());
}

report::Report TMamorAccForm::overviewPaper(const db::Table& rows) const
{
    return report::gridList({.rowNumber = {}, .sumLabel = "مجموع :", .landscape = true}, receipts.overview.grid, rows)
        .title(" خلاصه وضعیت قبوض مربوط به مامور وصول " + agentText() + " در سال" + ' ' + year.text());
}
