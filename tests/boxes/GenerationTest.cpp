#include "BoxOffice.h"

namespace {

class BoxGeneration : public BoxOffice {
protected:
    BoxGeneration() { user.open("GholakGhabzCreateForm"); }

    void typeWholeYear()
    {
        user.turnTo(1);
        user.type("RadifAEdit", "1");
        user.type("RadifBEdit", "999");
    }
};

TEST_F(BoxGeneration, ARouteIsMadeOnceAndStandsReadyToPrint)
{
    db::execute(
        "UPDATE GholakPerson SET StreetId = 1, StreetRadif = 100 - GholakId / 100 WHERE GholakId IN (111, 212, 1111)");
    const Id first = TGholakGhabz::NewGholakGhabzRadif(1405);
    user.choose("MamorCombo", demo::sampleAgent);
    user.choose("StreetCombo", demo::sampleStreet);
    user.choose("MonthCombo", 11);
    db::execute("UPDATE GholakPerson SET StreetId = NULL WHERE GholakId NOT IN (111, 212, 1111)");
    agree();
    user.trigger("aCreate");
    EXPECT_TRUE(prompts.take().at(0).contains(QString("%1 تا %2 ").arg(first).arg(first + 1)));
    EXPECT_EQ(GridDriver(user).column("GholakId"), QStringList({"212", "111"}));

    user.turnTo(1);
    user.trigger("aTahvil");
    reports.takeOne().expectTexts({"تعداد کل قبوض : 2"});
    agree();
    user.trigger("aPrint");
    reports.takeOne().expectTexts({"140511000002120", "140511000001110", "1,360,000"});
    EXPECT_EQ(rows("SELECT GholakGhabzStateId, PrintNo FROM GholakGhabz WHERE Year = 1405 AND MonthTypeId = 11"),
              QStringList({"2|1", "2|1"}));

    user.turnTo(0);
    prompts.take();
    agree();
    user.trigger("aCreate"); // nothing to make, and nothing asked about it
    EXPECT_EQ(prompts.take().mid(1), QStringList{"قبض جدیدی برای ساخت وجود ندارد"});

    user.choose("GhabzTypeCombo", 6);
    user.trigger("aCreate");
    EXPECT_EQ(prompts.take(), QStringList{"قبضی وجود ندارد."});
}

TEST_F(BoxGeneration, ARunThatLacksAChoiceFramesItAndMakesNothing)
{
    const qint64 receipts = db::count("GholakGhabz");
    user.field("MonthCombo").clear(); // as a schedule without periods leaves it
    user.trigger("aCreate");
    EXPECT_EQ(user.redFields(), QStringList{"MonthCombo"});
    EXPECT_EQ(user.info(), "لطفا اطلاعات درخواستی را کامل وارد نمایید");

    user.turnTo(1, "WayTabs");
    user.type("personIdEdit", "3101");
    user.focus("MamorCombo2"); // as a box on a street without an agent leaves it
    user.press("Delete");
    user.trigger("aCreate2");
    EXPECT_EQ(user.redFields(), QStringList({"MonthCombo", "MamorCombo2"}));
    EXPECT_EQ(user.focused(), "MamorCombo2");
    EXPECT_EQ(db::count("GholakGhabz"), receipts);
    EXPECT_EQ(prompts.take(), QStringList());
}

TEST_F(BoxGeneration, TheChosenStateGoesToTheReissuedReceipt)
{
    user.turnTo(1, "WayTabs");
    user.type("personIdEdit", "3101");
    EXPECT_EQ(user.text("GholakEdit"), "6");
    user.choose("MonthCombo2", 9);
    user.field("personIdEdit").changeTo(3101); // found once more: the period stays
    user.choose("GholakGhabzStateCombo", 2);
    user.trigger("aCreate2");
    EXPECT_EQ(prompts.take(), QStringList{"وضعیت انتخابی برای قبض جدید قابل ثبت نیست"});

    user.choose("GholakGhabzStateCombo", 3);
    user.trigger("aCreate2");
    EXPECT_EQ(prompts.take(), QStringList{"قبض قلک 612 قبلا ساخته شده است."});
    EXPECT_EQ(stored(voided)["GholakGhabzStateId"], 5);
    EXPECT_EQ(stored(voided + 1)["GholakGhabzStateId"], 3);

    user.type("GholakEdit", "12");
    EXPECT_EQ(user.text("Holder"), "قلک تحویل گیرنده فعال ندارد.");
    EXPECT_EQ(user.text("personIdEdit"), "");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
}

TEST_F(BoxGeneration, AOneOffReceiptClearsItsInputsOnlyWhenItWasMade)
{
    db::execute("INSERT INTO Gholak (GholakId, GholakNo, GholakTypeId) VALUES (123456711, 1234567, 11)");
    db::execute("UPDATE GholakPerson SET GholakId = 123456711 WHERE GholakId = 212");
    user.turnTo(2, "WayTabs");
    user.type("GholakEdit2", "1234567");
    user.type("AmountEdit", "3000000000");
    user.trigger("aCreate3");
    EXPECT_EQ(prompts.take(), QStringList{"عملیات انجام نشد"});

    user.type("GholakEdit2", "1");
    user.trigger("aCreate3");
    EXPECT_EQ(money(1405'90'00000111'0), "7|3000000000|3000000000|3000000000");
    EXPECT_EQ(user.text("AmountEdit"), "");
    EXPECT_EQ(user.focused(), "GholakEdit2");
    EXPECT_EQ(GridDriver(user)->size(), 1);
}

TEST_F(BoxGeneration, AnAmountTooLongToHoldMakesNoOneOffReceipt)
{
    user.turnTo(2, "WayTabs");
    user.type("GholakEdit2", "1");
    user.type("AmountEdit", "1234567890123456");
    user.type("BabatEdit", "");
    const qint64 ledger = db::count("PersonAcc");
    user.trigger("aCreate3");
    EXPECT_EQ(prompts.take(), QStringList{"لطفا اطلاعات درخواستی را کامل وارد نمایید"});
    EXPECT_EQ(user.redFields(), QStringList({"AmountEdit", "BabatEdit"}));
    EXPECT_EQ(db::count("GholakGhabz", "MonthTypeId = 90"), 0);
    EXPECT_EQ(db::count("PersonAcc"), ledger);
    EXPECT_EQ(user.text("AmountEdit"), "1,234,567,890,123,456");
}

TEST_F(BoxGeneration, AOneOffReceiptFramesItsDateBeforeWhatIsMissingButTakesNothingInTheBox)
{
    user.turnTo(2, "WayTabs");
    user.type("GholakEdit2", "1");
    user.type("AmountEdit", "0"); // the box held nothing
    user.type("TakhliehDateEdit", "");
    for (const char* list : {"MamorCombo3", "MatnCombo3"}) {
        user.focus(list);
        user.press("Delete");
    }
    user.trigger("aCreate3");
    EXPECT_EQ(prompts.take(), QStringList{"تاریخ تخلیه اشکال دارد"});
    EXPECT_EQ(user.focused(), "TakhliehDateEdit");

    user.type("TakhliehDateEdit", "1405/10/01");
    user.trigger("aCreate3");
    EXPECT_EQ(prompts.take(), QStringList{"لطفا اطلاعات درخواستی را کامل وارد نمایید"});
    EXPECT_EQ(user.redFields(), QStringList({"MamorCombo3", "MatnCombo3"}));
    EXPECT_EQ(db::count("GholakGhabz", "MonthTypeId = 90"), 0);
}

TEST_F(BoxGeneration, ARangePrintKeepsTheCountedAndLeavesOutTheVoided)
{
    typeWholeYear();
    user.press("Enter");
    prompts.answer(false);
    agree();
    user.trigger("aPrint");
    const QString paper = reports.takeOne().text();
    EXPECT_TRUE(paper.contains(QString::number(counted)));
    EXPECT_FALSE(paper.contains(QString::number(voided)));
    EXPECT_EQ(rows(Sql("SELECT GholakGhabzStateId, PrintNo FROM GholakGhabz WHERE GholakGhabzId IN (?, ?, ?)"
                       " ORDER BY GholakGhabzId",
                       counted, voided, issued)),
              QStringList({"7|2", "5|1", "2|1"}));
}

TEST_F(BoxGeneration, EachAgentSignsAPageInHisOwnName)
{
    db::update("GholakGhabz", {{"MamorId", 1}}, "1 = 1");
    db::update("GholakGhabz", {{"MamorId", 2}}, equals("GholakGhabzId", issued));
    typeWholeYear();
    user.trigger("aTahvil");
    reports.takeOne().expectTexts(
        rows("SELECT 'قبوض تحویل شده به ' || MamorName || ' ' || MamorFamily FROM Mamor WHERE MamorId <= 2"));
}

} // namespace
