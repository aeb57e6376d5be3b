#include "WorkListFixture.h"
#include "core/Files.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "orders/records/OrderGhabzClass.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableView>
#include <QTest>

// The demonstration orders of today's ceremonies, by receipt:
//   101 in collection: 101 registered, its companion 201 (on another day), 301 in preparation
//   201 draft: 401      301 paid: 501 printed, 601 installed      401 paid: 701 sent
//   501 in collection: 801 registered, 901 returned      601 void: 1001

namespace {

class WorkList : public WorkListFixture {
protected:
    static QStringList logged()
    {
        return rows("SELECT Work, TableIdValue FROM Log WHERE FormName = 'لیست سفارشات تاج گل' ORDER BY LogId");
    }
};

TEST_F(WorkList, ListsLiveOrdersUnderTheSharedFilters)
{
    EXPECT_EQ(turnTo(Registered).column("ProductOrderId"), QStringList({"101", "801"}));
    EXPECT_EQ(turnTo(Sent).column("ProductOrderId"), QStringList({"701", "1301"})); // of any day
    EXPECT_EQ(turnTo(Summary)->footerText("SumProduct"), "7");

    const GridDriver all = turnTo(All);
    user.tick("CeremonyCheck");
    user.press("Ctrl+F");
    EXPECT_EQ(user.text("CeremonyCombo"), "همه");
    EXPECT_EQ(all->size(), 7);
    user.choose("CeremonyCombo", 301);
    user.press("Ctrl+F");
    EXPECT_EQ(all.column("ProductOrderId"), QStringList({"801", "901"}));

    // An unticked date still says whose ceremonies are offered.
    user.trigger("aTomorrow");
    user.tick("CeremonyDateCheck", false);
    EXPECT_EQ(user.text("CeremonyDateEdit"), "1405/10/06");
    user.choose("CeremonyCombo", 401);
    user.press("Ctrl+F");
    EXPECT_TRUE(all->isEmpty());

    EXPECT_EQ(enter("EstelamEdit", 601), "نصب شده");
    EXPECT_EQ(enter("EstelamEdit", 7), "سفارش یافت نشد");
}

TEST_F(WorkList, ABatchPrintsALabelEachAndLogsOnce)
{
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 4 WHERE ProductOrderId = 201");
    GridDriver list = turnTo(Registered);
    user.tick("CeremonyDateCheck", false);
    user.press("Ctrl+F");
    list.tick({801, 201, 101});
    user.trigger("aChangeStartToBefore");

    const auto labels = reports.take();
    ASSERT_EQ(labels.size(), 3u);
    labels[1].expectTexts({"هفتم", "1405/10/09", "15:00-16:30"}); // the companion's own ceremony
    labels[2].expectTexts({"ختم", "14:00-16:00"});
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(flashes, QStringList{done});
    EXPECT_EQ(logged(), QStringList{"شماره سفارش : 101 تغییر به در حال آماده سازی|101"});
}

TEST_F(WorkList, ABatchThatBreaksOffLogsTheLastOrderItMoved)
{
    turnTo(Registered).tick({101, 801});
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 0 WHERE ProductOrderId = 801");
    user.trigger("aChangeStartToBefore");
    EXPECT_EQ(reports.take().size(), 1u);
    EXPECT_THAT(flashes.join('|').toStdString(), testing::StartsWith("انجام نشد"));
    EXPECT_EQ(logged(), QStringList{"شماره سفارش : 101 تغییر به در حال آماده سازی|101"});
}

TEST_F(WorkList, AChangeThatLosesTheConnectionOpensItAgain)
{
    expectDatabaseErrors();
    turnTo(Printed);
    db::connection().close();
    EXPECT_THAT(enter("ProductOrderId1", 501).toStdString(), testing::StartsWith("انجام نشد"));
    EXPECT_EQ(enter("ProductOrderId1", 501), done);
}

TEST_F(WorkList, TheTimerReadsTheRegisteredOrdersOnlyAfterAFailure)
{
    expectDatabaseErrors();
    auto* timer = user.open("OrderListForm").findChild<QTimer*>("Timer1");
    failStatement(1);
    const GridDriver list = turnTo(Registered);
    EXPECT_TRUE(list->isEmpty());
    prompts.take();

    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(list->size(), 2);
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 4");
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(list->size(), 2);
}

TEST_F(WorkList, TheRightButtonOffersTheHistoryOfTheRowUnderIt)
{
    db::execute("UPDATE ProductOrder SET OldProductOrderStateStr = 'جای دیگر' WHERE ProductOrderId = 801");
    const auto* view = turnTo(Registered)->findChild<QTableView*>();
    const QPoint secondRow(view->viewport()->width() / 2, view->rowViewportPosition(1) + 2);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, secondRow);
    QContextMenuEvent asked(QContextMenuEvent::Mouse, secondRow, view->viewport()->mapToGlobal(secondRow));
    QApplication::sendEvent(view->viewport(), &asked);

    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->actions().last()->menu()->actions().size(), 4);
    popup->close();
    user.onDialog("LongMessageForm", [&] {
        EXPECT_EQ(user.text("MessageMemo"), "جای دیگر");
        user.press("Esc");
    });
    popup->actions().first()->trigger();
}

TEST_F(WorkList, TypedNumbersMoveOrdersAndTheLastDispatchTellsTheDonor)
{
    db::execute("UPDATE SMSAuto SET Active = 1");
    const qint64 queued = db::count("SMSSend");
    turnTo(Installed);
    EXPECT_EQ(enter("ProductOrderId2", 601), "مامور انتخاب نشده است");
    EXPECT_EQ(user.text("ProductOrderId2"), "601");
    EXPECT_EQ(user.focused(), "MamorCombo");
    EXPECT_EQ(user.redFields(), QStringList{"MamorCombo"});

    user.choose("MamorCombo", demo::sampleAgent);
    EXPECT_EQ(enter("ProductOrderId2", 501), "شماره واردشده وجود ندارد");
    EXPECT_EQ(enter("ProductOrderId2", 601), done);
    EXPECT_EQ(progressOf(601), "2|1");
    EXPECT_EQ(user.focused(), "ProductOrderId2");
    EXPECT_EQ(db::count("SMSSend"), queued); // 501 is still to go

    turnTo(Printed);
    EXPECT_EQ(enter("ProductOrderId1", 501), done);
    EXPECT_EQ(db::count("SMSSend"), queued + 1);
    turnTo(Installed);
    EXPECT_EQ(enter("ProductOrderId2", 501), done);
    EXPECT_EQ(db::count("SMSSend"), queued + 2);

    turnTo(Sent).select(501);
    user.trigger("aChangeSendToDoneState");
    EXPECT_EQ(progressOf(501), "1|NULL");
    EXPECT_EQ(logged().size(), 3);
}

TEST_F(WorkList, AnOrderThatAnotherComputerHasMovedIsLeftAlone)
{
    const GridDriver list = turnTo(Printed);
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 4 WHERE ProductOrderId = 501");
    EXPECT_THAT(enter("ProductOrderId1", 501).toStdString(), testing::StartsWith("انجام نشد"));
    EXPECT_EQ(progressOf(501), "4|0");
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(logged(), QStringList{});
}

TEST_F(WorkList, ThePopupJumpsWithoutALogAndTheRowLeftInViewCannotBeDeleted)
{
    turnTo(Registered).select(801);
    user.trigger("aChangeStartToSend");
    EXPECT_EQ(logged(), QStringList{});

    prompts.answer(true);
    user.trigger("aDeleteProductOrder");
    EXPECT_EQ(prompts.take().last(), "سفارش 801 دیگر در این وضعیت نیست");
    EXPECT_EQ(progressOf(801), "2|0");
}

TEST_F(WorkList, DeletingTakesTheCompanionAndAtLastTheReceipt)
{
    const Sql receipt = "SELECT Amount, Number FROM OrderGhabz WHERE OrderGhabzId = 101";
    const auto remove = [this](Id order) {
        turnTo(Registered).select(order);
        prompts.answer(true);
        user.trigger("aDeleteProductOrder");
    };
    remove(101);
    EXPECT_EQ(rows(receipt), QStringList{"5000000|1"});

    turnTo(InPreparation);
    user.trigger("aChangeBeforeToStart");
    remove(301);
    EXPECT_EQ(rows(receipt), QStringList{});
}

TEST_F(WorkList, DeletingACompanionTakesTheFeeFromItsOrder)
{
    // The seventh-day ceremony was edited, which sent the companion 201 back to registered.
    db::execute("UPDATE ProductOrder SET SendForHaftehPrice = 500000 WHERE ProductOrderId = 101");
    db::execute("UPDATE OrderGhabz SET Amount = Amount + 500000, AmountCreate = Amount + 500000 "
                "WHERE OrderGhabzId = 101");
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 4 WHERE ProductOrderId = 201");
    GridDriver list = turnTo(Registered);
    user.tick("CeremonyDateCheck", false);
    user.press("Ctrl+F");

    list.select(201);
    prompts.answer(true);
    user.trigger("aDeleteProductOrder");
    EXPECT_EQ(rows("SELECT Amount, Number FROM OrderGhabz WHERE OrderGhabzId = 101"), QStringList{"20000000|2"});
    EXPECT_EQ(rows("SELECT ProductOrderId, SendForHafteh, SendForHaftehPrice FROM ProductOrder "
                   "WHERE OrderGhabzId = 101 ORDER BY 1"),
              QStringList({"101|0|NULL", "301|0|0"}));
}

TEST_F(WorkList, AnOrderOfAPaidReceiptGoesOnlyWithTheWholeReceipt)
{
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 4 WHERE OrderGhabzId = 301"); // as a ceremony edit does
    const auto books = [] {
        return rows("SELECT 'receipt', Amount FROM OrderGhabz WHERE OrderGhabzId = 301 UNION ALL "
                    "SELECT 'donor', Amount FROM PersonAcc WHERE AccTypeId = 5 AND ID = 301 UNION ALL "
                    "SELECT 'agent', Amount FROM MamorAcc WHERE AccTypeId = 5 AND ID = 301")
            .join(' ');
    };
    const auto remove = [this](Id order) {
        turnTo(Registered).select(order);
        prompts.answer(true);
        user.trigger("aDeleteProductOrder");
        return prompts.take().last();
    };

    EXPECT_EQ(remove(501), "قبض این سفارش وصول شده است؛ ابتدا قبض را به درحال وصول برگردانید");
    EXPECT_EQ(books(), "receipt|14000000 donor|14000000 agent|14000000");
    EXPECT_EQ(rows("SELECT ProductOrderId FROM ProductOrder WHERE OrderGhabzId = 301 ORDER BY 1"),
              QStringList({"501", "601"}));

    ASSERT_TRUE(TOrderGhabz(301).ReturnGhabz());
    remove(501);
    ASSERT_TRUE(TOrderGhabz(301).PaidGhabz({1, "نقد", 1, TodaySolarDate}));
    EXPECT_EQ(books(), "receipt|5000000 donor|5000000 agent|5000000");

    remove(601);
    EXPECT_EQ(books(), "");
}

TEST_F(WorkList, TheBatchPrintSkipsVoidReceiptsAndStopsAtADeclinedDraft)
{
    db::execute("UPDATE OrderGhabz SET Calculated = 0, PrintNo = 0");
    user.open("OrderListForm");
    user.tick("DateCheck", false);
    user.tick("UserCheck", false);
    user.trigger("aSearchOrderGhabz");
    GridDriver(user).tick({101, 601, 301, 201, 501});
    prompts.answer(false);
    user.trigger("aPrintGhabzList");

    EXPECT_EQ(prompts.take().last(), "قبض قطعی نشده و قابل چاپ نیست");
    EXPECT_EQ(GridDriver(user)->tickedCount(), 5);
    const auto papers = reports.take();
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_TRUE(papers[0].options.dialog);
    EXPECT_FALSE(papers[1].options.dialog);
    EXPECT_EQ(papers[0].text().count("مبلغ کل"), 1); // one receipt, although it spans two ceremonies
    papers[0].expectTexts({"20,000,000", "هفتم", "14:00-16:00"});
    EXPECT_EQ(rows("SELECT OrderGhabzId, PrintNo FROM OrderGhabz WHERE Calculated = 1 ORDER BY 1"),
              QStringList({"101|1", "301|1"}));
}

TEST_F(WorkList, TheGiversFileGrowsWithinAMinuteAndAFailureIsShown)
{
    db::execute("UPDATE ProductOrder SET ProductOrderStateId = 5, PersonName = 'n' || ProductOrderId");
    turnTo(InPreparation).tick({301, 101});
    user.trigger("aEhdakonandehPrint");
    user.trigger("aEhdakonandehPrint");
    const QString path = installation.folder() + "/Order/202612261030.txt";
    EXPECT_EQ(readFile(path), "\xEF\xBB\xBFn301\rn101\rn301\rn101\r");
    EXPECT_TRUE(isOwnersAlone(path));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "n301\rn101\r");

    flashes.clear();
    QFile::remove(path);
    makeFolder(path);
    user.trigger("aEhdakonandehPrint");
    EXPECT_EQ(flashes, QStringList{});
    EXPECT_EQ(prompts.take().size(), 1);
}

using ProductOperations = WorkListFixture;

TEST_F(ProductOperations, FindsPricedOrdersAndForcesTheirState)
{
    user.open("POrderOperationForm");
    GridDriver list(user);
    user.tick("PriceCheck");
    user.type("PriceStartEdit", "200000");
    user.type("PriceEndEdit", "100000");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList{"مقدار آغازین نباید بزرگتر از مقدار پایانی باشد"});
    EXPECT_EQ(list->size(), 12); // all but the companion

    user.type("PriceEndEdit", "300000");
    user.press("Ctrl+S");
    EXPECT_EQ(user.info(), "هیچ مورد منطبقی یافت نشد");

    user.tick("PriceCheck", false);
    user.tick("PersonCheck");
    user.type("PersonEdit", "101");
    user.press("Ctrl+S");
    EXPECT_EQ(list.column("SendForHaftehStr"), QStringList({"بله", "خير", "خير", "-"}));
    list.tick({101});
    user.press("Ctrl+P");
    reports.takeOne().expectTexts({"انجام نشده", "15,000,000"});

    prompts.answer(true);
    user.trigger("aFinished");
    EXPECT_EQ(progressOf(101), "1|0");
    list.tick({101});
    user.press("Ctrl+P");
    reports.takeOne().expectTexts({"انجام شده"});
}

} // namespace
