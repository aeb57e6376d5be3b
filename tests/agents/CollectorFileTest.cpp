#include "agents/screens/account/VarizEdit.h"
#include "core/VRVar.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "support/ui/GridDriver.h"
#include "support/ui/Paying.h"
#include "support/ui/UiTest.h"

namespace {

/// The first collector has the streets 1 and 2, and the second street 3. The file is open with no agent chosen.
class CollectorFile : public UiTest {
protected:
    CollectorFile()
    {
        db::execute("INSERT INTO Mamor (MamorId, MamorName, MamorFamily, MGhabz)"
                    " VALUES (1, 'رضا', 'احمدي', 1), (2, 'جواد', 'بهرامي', 1)");
        db::execute("INSERT INTO Street (StreetId, StreetName, MamorVosoolId, Difficulty)"
                    " VALUES (1, 'سعدي', 1, 1.25), (2, 'آزادي', 1, 1), (3, 'حافظ', 2, 1)");
        db::execute("INSERT INTO HazfType (HazfTypeId, HazfTypeName) VALUES (1, 'سفر')");
        user.open("MamorAccForm");
    }

    static void subscribe(Id key, Id street, Rials amount, int type = 1, const QString& date = "1402/01/01")
    {
        db::insert("Person", {{"PersonId", key * 100 + 1}, {"Name", "علي"}, {"Family", key == 1 ? "اميني" : "باقري"}});
        db::insert("Eshterak", {{"EshterakId", key},
                                {"PersonId", key * 100 + 1},
                                {"StreetId", street},
                                {"GhabzTypeId", type},
                                {"Amount", amount},
                                {"MamorSabtId", 1},
                                {"SabtDate", date}});
    }

    /// Subscribes, and gives this month's receipt to the first collector.
    static Id issue(Id key, Id street, Rials amount)
    {
        subscribe(key, street, amount);
        EXPECT_TRUE(TEshterakGhabz::InsertGhabz(TodaySolarDate, 10, 1405, key, 0, 1));
        return 1405'10'0000000'0 + key * 10;
    }

    void showTab(const QString& key)
    {
        user.choose("MamorCombo", 1);
        user.press(key);
    }

    void deposit(const QString& action, const QString& amount, const QString& date = "14051001")
    {
        user.onDialog("VarizEditForm", [=, this] {
            user.type("Amount", amount);
            user.type("Date", date);
            user.press("Ctrl+S");
        });
        user.trigger(action);
    }

    QString balance() const
    {
        return QStringList{user.text("SumVosoolEdit"), user.text("SumVarizEdit"), user.text("SSumEdit"),
                           user.field("SSumEdit").editor()->property("balance").toString()}
            .join(' ');
    }

    QStringList shown(const QString& column) { return GridDriver(user).column(column); }
};

TEST_F(CollectorFile, BalancesCollectionsAgainstDepositsToTheRial)
{
    issue(1, 1, 3'000'000'001);
    showTab("F4");
    EXPECT_EQ(balance(), "0 0 0 even");

    user.press("F2");
    willPay(user, 1);
    user.press("Ctrl+3; F4");
    EXPECT_EQ(balance(), "3,000,000,001 0 3,000,000,001 owing");
    EXPECT_EQ(GridDriver(user)->footerText("Cmnt"), "سه ميليارد و يک ريـال");

    user.turnTo(1, "MoneyTabs");
    deposit("AVarizNew", "3000001501");
    EXPECT_EQ(balance(), "3,000,000,001 3,000,001,501 1,500- overpaid");
    deposit("AVarizEdit", "3000000001");
    EXPECT_EQ(balance(), "3,000,000,001 3,000,000,001 0 even");
    user.trigger("AVarizPrint");
    reports.takeOne().expectTexts({"احمدي رضا", "3,000,000,001", "1405/10/01"});

    user.type("VarizDateStartEdit", "14051002");
    user.trigger("aVarizFilter");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    EXPECT_EQ(balance(), "3,000,000,001 3,000,000,001 0 even");
}

TEST_F(CollectorFile, ADepositCountsInTheYearOfItsDate)
{
    showTab("F4");
    user.turnTo(1, "MoneyTabs");
    deposit("AVarizNew", "", "14051229");
    EXPECT_TRUE(db::exists("Variz", "Amount IS NULL AND PardakhtTypeId IS NULL AND MamorId = 1 AND AccTypeId = 1"));

    deposit("AVarizEdit", "500", "14060101");
    EXPECT_EQ(balance(), "0 0 0 even");
    user.field("YearEdit").changeTo(1406);
    EXPECT_EQ(balance(), "0 500 500- overpaid");

    for (const bool sure : {false, true}) {
        prompts.answer(sure);
        user.trigger("AVarizDelete");
        EXPECT_EQ(db::count("Variz"), sure ? 0 : 1);
    }
    EXPECT_EQ(balance(), "0 0 0 even");
    EXPECT_EQ(prompts.take().size(), 2);
}

TEST_F(CollectorFile, ADepositWithoutAKeyIsNotStored)
{
    CurrentBranchId = 100;
    user.open("VarizEditForm");
    user.type("Amount", "500");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(user.text("Amount"), "500");
    EXPECT_EQ(db::count("Variz"), 0);
}

TEST_F(CollectorFile, ADepositThatWasDeletedMeanwhileIsNotOpened)
{
    showTab("F4");
    user.turnTo(1, "MoneyTabs");
    deposit("AVarizNew", "500");
    db::execute("DELETE FROM Variz");
    user.trigger("AVarizEdit");
    EXPECT_EQ(prompts.take(), QStringList{"این واریز دیگر وجود ندارد."});
    EXPECT_EQ(balance(), "0 0 0 even");
}

TEST_F(CollectorFile, ADepositOpenedBeforeAnotherComputerCorrectedItKeepsTheCorrection)
{
    db::execute("INSERT INTO Variz (VarizId, BranchId, AccTypeId, MamorId, Amount, Date, Year)"
                " VALUES (101, 1, 1, 1, 500, '1405/10/01', 1405)");
    const Sql stored = "SELECT Amount, Cmnt FROM Variz WHERE VarizId = 101";
    const TVarizEditForm::Input opened{.VarizEditMode = false, .VarizEditVarizId = 101};
    auto& commenting = user.open<TVarizEditForm>(opened);
    db::execute("UPDATE Variz SET Amount = 400 WHERE VarizId = 101");
    user.type("Cmnt", "دفتر 12");
    user.press("Ctrl+S");
    EXPECT_TRUE(commenting.result);
    EXPECT_EQ(rows(stored), QStringList{"400|دفتر 12"});

    auto& correcting = user.open<TVarizEditForm>(opened);
    db::execute("UPDATE Variz SET Amount = 450 WHERE VarizId = 101");
    user.type("Amount", "600");
    user.press("Ctrl+S");
    EXPECT_FALSE(correcting.result);
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«مبلغ واریز»")));
    EXPECT_EQ(user.text("Amount"), "600");
    EXPECT_EQ(rows(stored), QStringList{"450|دفتر 12"});
}

TEST_F(CollectorFile, WithoutAnAgentNothingIsListedAddedOrHandedOver)
{
    db::execute("INSERT INTO MamorAcc (MamorAccId, MamorId, AccTypeId, Amount, Year) VALUES (101, 0, 1, 5, 1405)");
    EXPECT_FALSE(user.canTrigger("AAdd"));
    user.press("F4");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    user.press("F2");
    user.trigger("ATahvilPrint");
    EXPECT_EQ(prompts.take(), QStringList{"!!!پرونده مامور وصول انتخاب نشده"});
    EXPECT_TRUE(reports.take().empty());
}

TEST_F(CollectorFile, PaysAllThatTheSearchLeavesAndExplainsEachRefusal)
{
    issue(1, 1, 1000);
    issue(2, 1, 2000);
    TEshterakGhabz(issue(3, 1, 4000)).EbtalGhabz();
    showTab("F1");
    user.press("Ctrl+4; F2");
    EXPECT_EQ(GridDriver(user)->footerText("Difficulty"), "3.75");
    user.choose("ReceiptsSearchCombo", "نام خانوادگي");
    user.type("ReceiptsSearchEdit", "باقر");

    prompts.answer(true);
    willPay(user, 1);
    user.press("Ctrl+4");
    EXPECT_EQ(prompts.take().mid(1), QStringList{"فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند"});
    EXPECT_EQ(shown("AmountDifficulty"), QStringList({"0", "2,500"}));
    EXPECT_EQ(db::query("SELECT Amount FROM MamorAcc").numbers("Amount"), std::vector<Rials>{2000});
    user.trigger("AChapeList");
    reports.takeOne().expectTexts({"جمع كل : 6,000", "مجموع درجه سختی : 2.5"});

    user.turnTo(1, "ReceiptTabs");
    EXPECT_EQ(GridDriver(user).lines(), QStringList{"ماهانه|3|7,000|1|1,000|0|0|0|0|1|4,000|0|0|1|2,000"});
    user.choose("MounthCombo4", 9);
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    user.choose("GhabzTypeCombo4", 6);
    EXPECT_EQ(user.text("MounthCombo4"), "سالانه");
}

TEST_F(CollectorFile, PayingAllCanBeStoppedAmongManyRefusals)
{
    issue(1, 1, 1000);
    for (Id key = 2; key <= 22; ++key)
        TEshterakGhabz(issue(key, 1, 1000)).EbtalGhabz();
    showTab("F2");
    for (const bool goesOn : {false, true}) {
        prompts.answer(true);
        prompts.answer(goesOn);
        willPay(user, 1);
        user.trigger("APardakhtAll");
        EXPECT_EQ(prompts.take().size(), 2 + (goesOn ? 21 : 20));
        EXPECT_EQ(db::count("MamorAcc"), goesOn ? 1 : 0);
    }
}

TEST_F(CollectorFile, AReceiptThatAnotherComputerHasGivenToAnotherAgentSinceItWasListedIsNotPaid)
{
    issue(1, 1, 1000);
    showTab("F2");
    db::execute("UPDATE EshterakGhabz SET MamorId = 2");
    willPay(user, 1);
    user.press("Ctrl+3");
    EXPECT_EQ(prompts.take(),
              QStringList{"قبض 14051000000010 در این میان به مامور جواد بهرامي منتقل شده است و پرداخت نشد."});
    EXPECT_EQ(db::count("MamorAcc"), 0);
}

TEST_F(CollectorFile, TakesAReceiptThroughItsStatesOnTheKeypad)
{
    issue(1, 1, 1000);
    showTab("F2");
    const std::pair<const char*, int> steps[] = {{"Ctrl+Num+2", 2}, {"Ctrl+Num+2", 2}, {"Ctrl+Num+5", 3},
                                                 {"Ctrl+Num+9", 2}, {"Ctrl+Num+6", 5}, {"Ctrl+Num+9", 2},
                                                 {"Ctrl+Num+7", 6}};
    for (const auto& [keys, state] : steps) {
        user.press(keys);
        EXPECT_EQ(GridDriver(user)->current().number("EshterakGhabzStateId"), state) << keys;
    }
    EXPECT_EQ(reports.take().size(), 2);
    EXPECT_TRUE(db::exists("EshterakGhabz", "PrintNo = 2 AND Amount = 1000"));
    user.press("Ctrl+Num+2");
    EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض صادر شده و يا چاپ شده فقط مي توانند چاپ شوند"});
}

TEST_F(CollectorFile, TakesAndPassesOnStreetsButNotOneThatHasGoneMeanwhile)
{
    issue(1, 3, 1000);
    issue(2, 1, 1000);
    showTab("F1");
    user.onDialog("StreetForm", [this] {
        GridDriver(user).select(3);
        prompts.answer(true);
        user.trigger("aSelect");
    });
    user.trigger("AAdd");
    prompts.take();
    user.press("F2");
    user.choose("GhabzStreetCombo", "حافظ");
    EXPECT_EQ(shown("EshterakId"), QStringList{"1"});

    user.press("F1");
    user.onDialog("EshterakMamorSelectForm", [this] {
        user.choose("Combo", 2);
        user.trigger("aSelect");
    });
    user.trigger("ATransfer");
    GridDriver(user, "Streets").select(1);
    db::execute("UPDATE Street SET MamorVosoolId = 2 WHERE StreetId = 1");
    user.trigger("ARemove");
    EXPECT_EQ(prompts.take(), QStringList{"این خیابان دیگر در لیست این مامور نیست."});
    EXPECT_EQ(db::query("SELECT * FROM Street ORDER BY StreetId").numbers("MamorVosoolId"), std::vector<Id>({2, 1, 2}));
    user.press("F2");
    EXPECT_EQ(user.text("GhabzStreetCombo"), "همه خيابان ها");
}

TEST_F(CollectorFile, AStreetThatLeavesTheRouteMakesItsReceiptsTransferred)
{
    issue(1, 1, 1000);
    issue(2, 2, 1000);
    issue(3, 3, 1000);
    showTab("F1");
    GridDriver streets(user, "Streets");
    EXPECT_EQ(GridDriver(user, "OnStreet").lines(), QStringList{"ماهانه|1|1,000"});
    user.trigger("AChangeActive");
    EXPECT_EQ(streets.column("StreetId"), QStringList{"1"});
    user.trigger("ARemove");
    EXPECT_TRUE(GridDriver(user, "OnStreet")->isEmpty());
    user.tick("ActiveCheck", false);
    EXPECT_EQ(streets.lines(), QStringList{"2|آزادي|غير فعال"});

    user.press("F2");
    user.choose("GhabzStreetCombo", "خيابان هاي قبوض انتقالي");
    EXPECT_EQ(shown("EshterakId"), QStringList({"3", "1"}));
}

TEST_F(CollectorFile, ValuesTheSubscribersWithHalvesToTheEvenRial)
{
    subscribe(1, 1, 10, 5);
    subscribe(2, 2, 5, 5);
    subscribe(3, 3, 999, 5);
    subscribe(4, 1, 7, 2);
    showTab("F1");
    user.turnTo(1, "StreetTabs");
    EXPECT_EQ(shown("AvgAmount"), QStringList({"7", "7"}));
    EXPECT_EQ(shown("Arzesh"), QStringList({"42", "30"}));
    EXPECT_EQ(shown("ArzeshMahaneh"), QStringList({"4", "2"}));
}

TEST_F(CollectorFile, EndsASubscriptionForGoodAndKeepsADeletedReceiptOutOfTheLedgerDetailOnly)
{
    TEshterakGhabz(issue(1, 1, 1000)).PardakhtGhabz({1, "", 1, TodaySolarDate});
    showTab("F2");
    user.onDialog("DalilHazfForm", [this] {
        user.choose("HazfTypeId", 1);
        user.tick("ReActiveCheck");
        user.type("ReActiveDate", "14060101");
        user.press("Ctrl+S");
    });
    user.press("Ctrl+0");
    EXPECT_TRUE(db::exists("Eshterak", "Hazf = 1 AND MamorHazfId = 1 AND COALESCE(ReActiveDate, '') = ''"));

    db::execute("UPDATE EshterakGhabz SET Del = 1");
    user.press("F3");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    user.turnTo(1, "LedgerTabs");
    EXPECT_EQ(shown("SumAmount"), QStringList{"1,000"});
}

TEST_F(CollectorFile, EndsAPausedSubscriptionForGoodButNotOneThatHasEnded)
{
    issue(1, 1, 1000);
    showTab("F2");
    for (const bool paused : {false, true}) {
        db::execute(Sql("UPDATE Eshterak SET Hazf = 1, MamorHazfId = 2, ReActiveDate = ?", paused ? "1406/01/01" : ""));
        user.onDialog("DalilHazfForm", [this] { user.press("Ctrl+S"); });
        user.trigger("AHazfEshterak");
        EXPECT_EQ(prompts.take().size(), paused ? 0 : 1);
        EXPECT_TRUE(db::exists("Eshterak", Sql("ReActiveDate = '' AND MamorHazfId = ?", paused ? 1 : 2)));
    }
}

TEST_F(CollectorFile, SettlesOnlyWhatTheFiltersLeave)
{
    subscribe(1, 1, 1000, 1, "1402/01/01");
    subscribe(2, 1, 1000, 1, "1402/12/29");
    subscribe(3, 1, 1000, 1, "1403/01/01");
    showTab("F5");
    user.trigger("AUnsettleCreated");
    EXPECT_EQ(shown("VaziyatStr"), QStringList({"", "", ""}));

    user.tick("DateCheckCreated");
    user.type("DateStartEditCreated", "14020101");
    user.choose("DateComboCreated", "بزرگتر");
    user.trigger("AFilterCreated");
    EXPECT_EQ(shown("EshterakId"), QStringList({"2", "3"}));

    subscribe(4, 1, 1000, 1, "");
    user.choose("DateComboCreated", "كوچكتر");
    user.trigger("AFilterCreated");
    EXPECT_TRUE(GridDriver(user)->isEmpty());

    user.choose("DateComboCreated", "تا");
    user.type("DateEndEditCreated", "14021229");
    user.tick("CountCheckCreated");
    user.trigger("AFilterCreated");
    prompts.answer(true);
    user.trigger("ASettleAllCreated");
    prompts.take();
    user.trigger("APrintCreated");
    reports.takeOne().expectTexts({"از تاريخ 1402/01/01 تا تاريخ 1402/12/29 با حداقل تعداد وصول 0"});

    user.tick("DateCheckCreated", false);
    user.type("CountEditCreated", "");
    user.tick("SettledCheckCreated");
    user.choose("SettledComboCreated", "محاسبه نشده");
    user.trigger("AFilterCreated");
    EXPECT_EQ(shown("EshterakId"), QStringList({"3", "4"}));
}

// Subscription 1 has receipts paid before and on the day of its change and others not paid, 2 one paid and 3 none.
TEST_F(CollectorFile, ThePerformancePagesCountOnlyTheirOwnSubscriptionsPaidReceipts)
{
    const auto receipt = [](Id subscription, int period, const QString& date) {
        EXPECT_TRUE(TEshterakGhabz::InsertGhabz(date, period, 1405, subscription, 0, 1));
        return TEshterakGhabz(1405'00'0000000'0 + period * 100'000'000LL + subscription * 10);
    };
    const Payment payment{1, "", 1, TodaySolarDate};
    subscribe(1, 1, 2000);
    subscribe(2, 1, 2000);
    subscribe(3, 1, 2000);
    EXPECT_TRUE(receipt(1, 9, "1405/10/04").PardakhtGhabz(payment));
    EXPECT_TRUE(receipt(1, 10, "1405/10/05").PardakhtGhabz(payment));
    receipt(1, 11, "1405/10/05");
    EXPECT_TRUE(receipt(1, 12, "1405/10/05").PayFutureGhabz());
    EXPECT_TRUE(receipt(1, 8, "1405/10/05").EbtalGhabz());
    EXPECT_TRUE(receipt(2, 10, "1405/10/05").PardakhtGhabz(payment));
    db::execute("UPDATE Eshterak SET Hazf = 1, MamorHazfId = 1 WHERE EshterakId IN (1, 3)");
    db::execute("INSERT INTO EshterakChange (EshterakChangeId, EshterakId, MamorId, Date, OldAmount, OldGhabzTypeId,"
                " NewAmount, NewGhabzTypeId) VALUES (1, 1, 1, '1405/10/05', 1500, 2, 2000, 1)");

    showTab("F5");
    EXPECT_EQ(shown("tedad"), QStringList({"2", "1", "0"}));
    user.tick("CountCheckCreated");
    user.type("CountEditCreated", "1");
    user.trigger("AFilterCreated");
    EXPECT_EQ(shown("EshterakId"), QStringList({"1", "2"}));
    user.turnTo(1, "PerformanceTabs");
    EXPECT_EQ(shown("tedad"), QStringList({"2", "0"}));
    user.turnTo(2, "PerformanceTabs");
    EXPECT_EQ(shown("GhabzPaidNumber"), QStringList{"1"});
}

TEST_F(CollectorFile, CreditsAChangeOnlyWithItsOwnSubscriptionsLaterReceipts)
{
    for (const Id key : {1, 2})
        TEshterakGhabz(issue(key, 1, 2000)).PardakhtGhabz({1, "", 1, TodaySolarDate});
    db::execute("INSERT INTO EshterakChange (EshterakChangeId, EshterakId, MamorId, Date, NewAmount, NewGhabzTypeId)"
                " VALUES (1, 1, 1, '1405/10/05', 2000, 1), (2, 1, 1, '1405/10/06', 2000, 1),"
                " (3, 1, 1, '1405/01/01', 1500, 1)");
    showTab("F5");
    user.turnTo(2, "PerformanceTabs");
    EXPECT_EQ(shown("GhabzPaidNumber"), QStringList({"1", "0", "0"}));

    GridDriver(user).select(2);
    user.trigger("ASettleChanged");
    EXPECT_EQ(shown("StateStr"), QStringList({"محاسبه نشده", "محاسبه شده", "محاسبه نشده"}));
    EXPECT_EQ(GridDriver(user)->currentKey(), 2);
}

} // namespace
