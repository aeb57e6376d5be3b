#include "agents/records/Emptiers.h"
#include "agents/screens/route/LedgerTab.h"
#include "agents/screens/route/MoneyTab.h"
#include "agents/screens/route/ReceiptsTab.h"
#include "agents/screens/route/StreetsTab.h"
#include "boxes/records/BoxReceipts.h"
#include "boxes/screens/BoxLists.h"
#include "boxes/screens/pickers/GholakDalilHazf.h"
#include "boxes/screens/pickers/GholakPickers.h"
#include "boxes/screens/pickers/GholakStreet.h"
#include "boxes/screens/receipts/BoxReceiptActions.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "core/Prompts.h"
#include "ui/Screens.h"

namespace {

StreetsTabSpec streetsTab()
{
    const GridColumns counted{col::text("GholakTakhliehTypeName", "نوع قبض"), col::number("Number", "تعداد قلک").sum()};
    const GridColumn total = col::money("SumAmount", "جمع مبلغ").sum();
    return {.inactiveText = "غیرفعال",
            .streetColumns = counted + GridColumns{total},
            .onStreet = emptiers::boxesOn,
            .routeColumns =
                counted + GridColumns{col::money("MinAmount", "کمينه مبلغ"), col::money("MaxAmount", "بيشينه مبلغ"),
                                      col::money("AvgAmount", "ميانگين مبلغ"), total,
                                      col::money("Arzesh", "تخمین ارزش سالانه").sum()},
            .onRoute = emptiers::boxesOf,
            .pickStreet = [] { return TLib::ShowDialog<TGholakStreetForm>({.GholakStreetPickMode = true}); },
            .pickAgent = [] { return TLib::ShowDialog<TGholakMamorSelectForm>(); }};
}

ReceiptsTabSpec receiptsTab()
{
    using enum GholakGhabzState;
    const std::vector<routes::NamedState> states{{"Ejad", Issued},        {"Chap", Printed},     {"Ebtal", Voided},
                                                 {"Ayandeh", EmptyLater}, {"Enseraf", Declined}, {"Takhlieh", Emptied},
                                                 {"Shomaresh", Counted}};
    return {
        .columns = GridColumns{col::number("GholakGhabzId", "ش قبض").count()} + boxColumns() +
                   boxReceiptColumns({"TahvilGirandeh", "Babat", "Cmnt", "GholakTakhliehTypeName", "StreetName"}) +
                   stateAndAmountColumns(boxRoutes, 100),
        .list = [](const Sql& where) { return boxReceipts::list(where, "Radif DESC NULLS LAST"); },
        .search = {{"شماره قبض", "GholakGhabzId"},
                   {.text = "شماره قلک", .column = "GholakNo", .isDefault = true},
                   {"نام خانوادگي", "Family", SearchedColumn::Part}},
        .listTotals = {"جمع كل : [SUM(Amount):money]", "جمع درجه سختی: [SUM(Difficulty)]"},
        .overviewColumns = {col::text("GholakTakhliehTypeName", "زمان تخلیه"), col::number("SumNO", "تعداد کل").sum(),
                            col::number("NoEjad", "تعداد قبوض صادر شده").sum(),
                            col::number("NoChap", "تعداد قبوض چاپ شده").sum(),
                            col::number("NoEbtal", "تعداد قبوض ابطال شده").sum(),
                            col::number("NoAyandeh", "تعداد قبوض پرداخت در آینده").sum(),
                            col::number("NoEnseraf", "تعداد قبوض انصراف از پرداخت").sum(),
                            col::number("NoTakhlieh", "تعداد قبوض تخلیه شده").sum(),
                            col::number("NoShomaresh", "تعداد قبوض شمارش شده").sum(),
                            col::money("SumShomaresh", "مجموع مبلغ قبوض شمارش شده").sum()},
        .overview = [states](const Sql& where) { return routes::receiptsByState(boxRoutes, states, "Amount", where); },
        .handOver = emptiers::handOver,
        .handOverKind = {"GholakGhabzStateName", "وضعیت"},
        .periodTotals = {"تعداد کل : [SUM(SumNo)]", "جمع كل به ريال : [SUM(SumAmount):money]"},
        .signatures = {"امضاء"}};
}

AccountListSpec placementList(const QString& name, Sql (*placements)(Id agent), const GridColumn& date)
{
    GridColumns columns = boxColumns();
    columns.back() = columns.back().count();
    return {.grid = {.columns = columns + GridColumns{col::text("TahvilGirandeh", "تحویل گیرنده"), date},
                     .key = "GholakPersonId",
                     .name = name},
            .read = [placements](const AgentAccount& account) { return db::query(placements(account.agent)); }};
}

} // namespace

/// The file of an agent who empties boxes.
class TGholakMamorAccForm : public RoutePage {
public:
    explicit TGholakMamorAccForm(const Input& input);

private:
    Tabs::Tab receiptsWithActions();
    void takeBoxBack(const db::Row& receipt);

    StreetsTab streets{*this, streetsTab()};
    ReceiptsTab receipts{*this, receiptsTab()};
    LedgerTab ledger{*this, {.viewer = "GholakMamorAccViewForm", .rows = [](const AgentAccount& account) {
                                 return account.rowsOf("MamorAcc");
                             }}};
    MoneyTab money{*this,
                   {.deleteQuestion = "آیا از حذف این ردیف مطمئن هستید؟", .depositListTitle = " لیست واریز های "}};
    AccountList placed{*this, placementList("Placed", emptiers::placed, col::date("SabtDate", "تاریخ ثبت"))};
    AccountList removed{*this, placementList("Removed", emptiers::removed, col::date("HazfDate", "تاریخ حذف"))};
};

const Screen<TGholakMamorAccForm> registered("GholakMamorAccForm", Line::Agents, Opens::AsPage, {.agent = 1});

TGholakMamorAccForm::TGholakMamorAccForm(const Input& input)
    : RoutePage(
          "پرونده مامور تخلیه",
          {.line = boxRoutes, .agentTitle = "مامور تخلیه", .typeCaption = "زمان تخلیه", .sourceCaption = "سریال قلک"},
          input)
{
    layOut({{"F1  تحویل گیرندگان", streets.item()},
            receiptsWithActions(),
            {"F3 حساب مامور", ledger.item()},
            money.tab(),
            {"F5 عملکرد مامور",
             innerTabs("PerformanceTabs", {{"قلکهای ایجاد  کرده", placed.item(), [this] { placed.load(); }},
                                           {"قلکهای حذف کرده", removed.item(), [this] { removed.load(); }}})}});
}

Tabs::Tab TGholakMamorAccForm::receiptsWithActions()
{
    using enum BoxReceiptCommand;
    AccountList& list = receipts.list;
    const BoxReceiptActions receipt(*this, list.grid, [&list] { list.load(); });
    Action& view = receipt.view({"AMoshahedeh", "مشاهده قبض"});
    list.grid.onEnter(view);

    return receipts.tab(
        {view, receipt.print({"AChape", "چاپ قبض"}, BoxReceiptActions::Prints::IssuedOrPrinted),
         receipt.change(Empty, {"aTakhliehGholak", "ثبت تخلیه"}),
         receipt.change(Count, {"aShomaresh", "ثبت مبلغ شمارش"}),
         receipt.change(EmptyLater, {"APayFuture", "تخلیه در آينده"},
                        "فقط قبوض چاپ شده مي توانند در آينده پرداخت شوند"),
         receipt.change(Void, {"AEbtal", "ابطال قبض"}), receipt.change(Decline, {"aCanelPay", "انصراف"})},
        {receipt.change(Transfer, {"AEnteghal", "انتقال قبض"}),
         receipt.change(Return, {"AUndo", "بازگشت به حالت چاپ"},
                        "فقط قبوض پرداخت شده و يا انصراف از پرداخت و يا ابطال شده مي توانند به حالت چاپ برگردند"),
         list.rowAction({.name = "AHazfEshterak", .caption = "حذف مشترك", .icon = "edit-delete"},
                        [this](const db::Row& row) { takeBoxBack(row); })});
}

/// Only from the receipt's own donor: the box may have gone to another since.
void TGholakMamorAccForm::takeBoxBack(const db::Row& receipt)
{
    const TGholakPerson placement(receipt.number("GholakId"), receipt.number("PersonId"), false);
    if (!placement.exists())
        return warn("این قلک دیگر نزد این تحویل گیرنده نیست.");
    if (askAndRemove(placement, receipt.number("MamorId")))
        receipts.list.load();
}
