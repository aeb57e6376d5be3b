#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

/// Donor 101 holds box 111 on the agent's street, and has a printed receipt (1) and two of earlier years.
class EmptierFile : public UiTest {
protected:
    EmptierFile()
    {
        for (const char* row :
             {"Mamor (MamorId, MamorName, MamorFamily, MGholak) VALUES (1, 'رضا', 'احمدي', 1)",
              "Street (StreetId, StreetName, MamorTakhliehId, Difficulty) VALUES (1, 'سعدي', 1, 1.25)",
              "HazfType (HazfTypeId, HazfTypeName) VALUES (1, 'سفر')",
              "Person (PersonId, Name, Family) VALUES (101, 'علي', 'اميني'), (201, 'حسن', 'باقري')",
              "GholakType (GholakTypeId, GholakTypeName) VALUES (11, 'خانگي')",
              "Gholak (GholakId, GholakNo, GholakTypeId) VALUES (111, 1, 11)",
              "GholakPerson (GholakPersonId, GholakId, PersonId, StreetId, GholakTakhliehTypeId, MamorSabtId)"
              " VALUES (101, 111, 101, 1, 3, 1)",
              "GholakGhabz (GholakGhabzId, GholakId, PersonId, Year, MonthTypeId, GholakTakhliehTypeId,"
              " GholakGhabzStateId, Amount, MamorId, StreetId) VALUES (1, 111, 101, 1405, 33, 3, 2, NULL, 1, 1),"
              " (2, 111, 101, 1404, 33, 3, 7, 100, 1, 1), (3, 111, 101, 1403, 33, 3, 7, 201, 1, 1)"})
            db::execute(Sql("INSERT INTO") + row);
        user.open("GholakMamorAccForm");
        user.choose("MamorCombo", 1);
    }
};

TEST_F(EmptierFile, BalancesACountAgainstADepositToTheRial)
{
    user.press("F2");
    user.onDialog("ShomareshEditForm", [this] { user.trigger("aCancel"); });
    user.trigger("aShomaresh");
    user.onDialog("ShomareshEditForm", [this] {
        user.type("EskenasEdit", "3000000123");
        user.trigger("aSave");
    });
    user.trigger("aShomaresh");
    EXPECT_EQ(GridDriver(user).column("AmountDifficulty"), QStringList{"3,750,000,200"});
    user.trigger("ATahvilPrint");
    reports.takeOne().expectTexts({"قبوض تحويل شده به احمدي رضا", "جمع كل به ريال : 3,000,000,123"});
    user.turnTo(1, "ReceiptTabs");
    EXPECT_EQ(GridDriver(user).column("SumShomaresh"), QStringList{"3,000,000,123"});

    user.press("F4");
    user.turnTo(1, "MoneyTabs");
    user.onDialog("VarizEditForm", [this] {
        user.type("Amount", "3000000000");
        user.press("Ctrl+S");
    });
    user.trigger("AVarizNew");
    EXPECT_EQ(user.text("SSumEdit"), "123");
    EXPECT_TRUE(db::exists("Variz", "AccTypeId = 2 AND MamorId = 1"));
    EXPECT_EQ(prompts.take(), QStringList{});
}

TEST_F(EmptierFile, TakesAReceiptThroughItsStates)
{
    user.press("F2");
    const std::pair<const char*, int> steps[] = {{"AChape", 2}, {"aCanelPay", 6},  {"AUndo", 2},          {"AEbtal", 5},
                                                 {"AUndo", 2},  {"APayFuture", 4}, {"aTakhliehGholak", 3}};
    for (const auto& [action, state] : steps) {
        user.trigger(action);
        EXPECT_EQ(GridDriver(user)->current().number("GholakGhabzStateId"), state) << action;
    }
    reports.takeOne().expectTexts({"تعداد چاپ : 1", "رضا احمدي"});
    user.trigger("AChape");
    EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض صادر شده و يا چاپ شده فقط مي توانند چاپ شوند"});
}

TEST_F(EmptierFile, EstimatesAYearFromTheWholeAverageOfAllYears)
{
    EXPECT_EQ(GridDriver(user, "OnStreet").column("SumAmount"), QStringList{"301"});
    user.turnTo(1, "StreetTabs");
    EXPECT_EQ(GridDriver(user).lines().join(' ').section('|', 1), "1|100|201|150|301|600");
}

TEST_F(EmptierFile, TakesABoxOnlyFromTheReceiptsOwnDonor)
{
    user.press("F2");
    db::execute("UPDATE GholakPerson SET PersonId = 201");
    user.trigger("AHazfEshterak");
    EXPECT_EQ(prompts.take(), QStringList{"این قلک دیگر نزد این تحویل گیرنده نیست."});

    db::execute("UPDATE GholakPerson SET PersonId = 101");
    user.onDialog("GholakDalilHazfForm", [this] {
        user.choose("HazfTypeId", 1);
        user.press("Ctrl+S");
    });
    user.trigger("AHazfEshterak");
    user.press("F5");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    user.turnTo(1, "PerformanceTabs");
    EXPECT_EQ(GridDriver(user).column("GholakId"), QStringList{"111"});
}

TEST_F(EmptierFile, ListsALedgerRowWithoutItsReceiptUntilAFilterAsksForOne)
{
    db::execute(
        "INSERT INTO MamorAcc (MamorAccId, MamorId, AccTypeId, Amount, ID, Year) VALUES (101, 1, 2, -70, 9, 1405)");
    user.press("F3");
    user.onDialog("GholakMamorAccViewForm", [this] {
        EXPECT_EQ(user.text("MamorFamily"), "احمدي");
        user.press("Esc");
    });
    user.trigger("AMoshahedehHesab");
    user.choose("GhabzStreetCombo2", 1);
    EXPECT_TRUE(GridDriver(user)->isEmpty());

    user.press("F4");
    EXPECT_EQ(GridDriver(user).column("AmountStr"), QStringList{"70"});
    user.trigger("AChapeListVosoli");
    reports.takeOne().expectTexts({"-70"});
}

} // namespace
