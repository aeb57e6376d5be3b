#include "agents/screens/surveys/ArzyabyEdit.h"
#include "core/VRVar.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

using testing::ElementsAre;

/// Subscription 1 gives 100,000 a month. The demonstration has six surveys, and three commendations.
class Evaluation : public UiTest {
protected:
    Evaluation()
    {
        demo::fill();
        db::update("Eshterak", {{"Amount", 100'000}, {"GhabzTypeId", 1}}, "EshterakId = 1");
    }

    void fillSheet(const QString& amount, Id periodType)
    {
        user.type("EshterakIdEdit", "1");
        for (Id option = 11;
             const char* topic : {"Ashena", "Barkhord", "Morajee", "Nazm", "Etelaresani", "Arastegi", "Rezayat"}) {
            user.choose(topic + QString("TypeId"), option);
            option += 10;
        }
        user.type("Amount", amount);
        user.choose("GhabzTypeId", periodType);
    }
    static QString terms() { return rows("SELECT Amount, GhabzTypeId FROM Eshterak WHERE EshterakId = 1").value(0); }
    static QStringList changes()
    {
        return rows("SELECT ChangeAmount FROM Arzyaby WHERE ArzyabyId > 6 ORDER BY ArzyabyId");
    }
};

TEST_F(Evaluation, ASheetProposesTheSubscriptionsOwnTermsAndNeedsEveryAnswer)
{
    user.open("ArzyabyEditForm");
    user.type("EshterakIdEdit", "2");
    user.press("Left");
    EXPECT_EQ(user.text("Amount"), "100,000");
    EXPECT_EQ(user.field("TamasTypeId").value(), 6);
    EXPECT_EQ(user.text("LastArzyabyLabel"), "آخرین ارزیابی : 1405/10/05");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields().size(), 7);

    user.type("EshterakIdEdit", "9999");
    user.press("Ctrl+S");
    EXPECT_TRUE(user.redFields().contains("EshterakIdEdit"));
    EXPECT_THAT(changes(), ElementsAre());
}

TEST_F(Evaluation, AWishReachesTheSubscriptionOnlyWhenItChangesTheMonthlyValue)
{
    const qint64 credited = db::count("EshterakChange");
    const qint64 logged = db::count("LogData");
    user.open("ArzyabyEditForm");
    fillSheet("300000", 3);
    user.press("Insert");
    EXPECT_EQ(terms(), "100000|1");
    EXPECT_EQ(user.focused(), "EshterakIdEdit");
    EXPECT_THAT(user.redFields(), ElementsAre()); // the fresh sheet has nothing to put right yet
    user.press("Insert");                         // must not save the same call twice

    fillSheet("600003", 5); // 100,000.5 a month
    user.press("Insert");
    fillSheet("600000", 3);
    user.press("Ctrl+S");
    EXPECT_THAT(changes(), ElementsAre("0", "0", "100000"));
    EXPECT_EQ(terms(), "600000|3");
    EXPECT_EQ(db::count("LogData"), logged + 2);
    EXPECT_EQ(db::count("EshterakChange"), credited);

    db::update("Eshterak", {{"Amount", 900'000}}, "EshterakId = 1");
    user.open<TArzyabyEditForm>({9, 1});
    EXPECT_FALSE(user.canTrigger("ASaveNew"));
    user.choose("NazmTypeId", 44);
    user.press("Ctrl+S");
    EXPECT_THAT(rows("SELECT NazmTypeId, ChangeAmount, MamorId, PersonId FROM Arzyaby WHERE ArzyabyId = 9"),
                ElementsAre("44|100000|1|101"));
    EXPECT_EQ(terms(), "900000|3");
}

TEST_F(Evaluation, UntouchedTermsDoNotUndoAChangeMadeDuringTheCall)
{
    user.open("ArzyabyEditForm");
    fillSheet("100000", 1);
    db::update("Eshterak", {{"Amount", 500'000}}, "EshterakId = 1");
    user.focus("EshterakIdEdit");
    user.press("Home; End; Up; Ctrl+S"); // these keys lead to no other subscription
    EXPECT_EQ(terms(), "500000|1");
    EXPECT_THAT(changes(), ElementsAre("0"));

    user.open<TArzyabyEditForm>({7, 1});
    user.choose("GhabzTypeId", 2);
    user.press("Ctrl+S");
    EXPECT_EQ(terms(), "100000|2");
    EXPECT_THAT(changes(), ElementsAre("-450000"));
}

TEST_F(Evaluation, AnOlderSheetWritesOnlyWhatItsClerkChangedAndRefusesToUndoAnothersChange)
{
    const Sql stored("SELECT Date, NazmTypeId, Amount, GhabzTypeId FROM Arzyaby WHERE ArzyabyId = 1");
    const struct {
        QStringList theirs; ///< What another computer writes while the sheet is open.
        std::function<void()> mine;
        QStringList told;
        QString survey, subscription;
    } cases[] = {
        {{"UPDATE Arzyaby SET NazmTypeId = 42, Amount = 300000 WHERE ArzyabyId = 1",
          "UPDATE Eshterak SET Amount = 300000 WHERE EshterakId = 1"},
         [&] {
             user.type("Date", "1405/10/01");
             user.choose("GhabzTypeId", 3);
         },
         {},
         "1405/10/01|42|300000|3",
         "300000|3"},
        {{"UPDATE Arzyaby SET NazmTypeId = 42 WHERE ArzyabyId = 1"},
         [&] { user.choose("NazmTypeId", 43); },
         {"کاربر دیگری پس از باز شدن این فرم «نظم در وصول» را تغییر داده است و چیزی ذخیره نشد.\nفرم را ببندید و دوباره "
          "باز کنید تا تغییر او را ببینید."},
         "1405/10/05|42|100000|1",
         "100000|1"},
    };
    for (const auto& [theirs, mine, told, survey, subscription] : cases) {
        db::update("Arzyaby", {{"Date", "1405/10/05"}, {"NazmTypeId", 44}, {"Amount", 100'000}, {"GhabzTypeId", 1}},
                   "ArzyabyId = 1");
        db::update("Eshterak", {{"Amount", 100'000}, {"GhabzTypeId", 1}}, "EshterakId = 1");
        auto& sheet = user.open<TArzyabyEditForm>({1, 1});
        inProcesses(1, [&](int) {
            for (const QString& statement : theirs)
                db::execute(Sql(statement));
        });
        mine();
        user.press("Ctrl+S");
        EXPECT_EQ(prompts.take(), told);
        EXPECT_EQ(rows(stored), QStringList{survey});
        EXPECT_EQ(terms(), subscription);
        if (!told.isEmpty()) {
            EXPECT_EQ(user.field("NazmTypeId").value(), 43);
            sheet.close();
        }
    }
}

TEST_F(Evaluation, ARowThatAColleagueHasDeletedIsNeitherOpenedNorReportedAsDeleted)
{
    user.open("ArzyabyListForm");
    db::remove("Arzyaby", "ArzyabyId > 0");
    user.trigger("AEdit");
    EXPECT_THAT(prompts.take(), ElementsAre("این ارزیابی دیگر وجود ندارد."));

    user.open("TashvighListForm");
    GridDriver list(user);
    db::remove("Tashvigh", equals("TashvighId", list->currentKey()));
    user.trigger("aEdit");
    EXPECT_THAT(prompts.take(), ElementsAre("این ردیف دیگر وجود ندارد."));
    db::remove("Tashvigh", equals("TashvighId", list->currentKey()));
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(user.info(), "این ردیف دیگر وجود ندارد.");
}

TEST_F(Evaluation, ScoresAreWeightedAndHalvesGoToTheEvenHundredth)
{
    // Conduct averages 25 / 8 = 3.125, and nobody has answered about appearance.
    for (int survey = 0; survey < 8; ++survey) {
        db::insertNumbered("Arzyaby", "ArzyabyId",
                           {{"MamorId", 2},
                            {"Date", "1400/01/01"},
                            {"ChangeAmount", 1000},
                            {"BarkhordTypeId", survey == 0 ? 24 : 23},
                            {"EtelaresaniTypeId", 52},
                            {"NazmTypeId", 44},
                            {"RezayatTypeId", 71}});
    }
    // Another agent, of a smaller number, listed first.
    db::insertNumbered("Arzyaby", "ArzyabyId", {{"MamorId", 1}, {"Date", "1399/12/29"}, {"ChangeAmount", 500}});
    user.open("ArzyabyMamorForm");
    user.type("EndDateEdit", "1400/01/01");
    GridDriver agents(user);
    const auto totalWith = [&](double punctuality) {
        ZaribBarkhord = ZaribEtelaresani = ZaribArastegi = ZaribRezayat = 1;
        ZaribNazm = punctuality;
        user.trigger("aFilter");
        return agents.column("NomrehKol").join(' ');
    };
    EXPECT_EQ(totalWith(-4), "0.00 0.00");
    EXPECT_EQ(totalWith(2), "0.00 11.77");
    EXPECT_EQ(totalWith(1), "0.00 10.12");
    EXPECT_EQ(agents.column("MamorFamily"),
              rows("SELECT MamorFamily FROM Mamor WHERE MamorId IN (1, 2) ORDER BY MamorId"));
    EXPECT_THAT(agents.lines().value(1).toStdString(), testing::EndsWith("|8,000|8|15.60|10.00|20.00|0.00|5.00|10.12"));
    user.trigger("aPrint");
    reports.takeOne().expectTexts({"15.6", "10.12"});
}

TEST_F(Evaluation, TheSurveyListFiltersPrintsAndDeletes)
{
    user.open("ArzyabyListForm");
    user.tick("RefIdCheck");
    user.type("RefIdStartEdit", "2");
    user.type("RefIdEndEdit", "7");
    user.tick("DateCheck");
    user.choose("DateCombo", "بزرگتر");
    user.type("DateStartEdit", "1405/09/26");
    user.trigger("AFilter");
    GridDriver list(user);
    EXPECT_THAT(list.column("RefId"), ElementsAre("2", "3", "5"));
    user.tick("DateCheck", false); // the print names what its rows were read by
    user.trigger("APrintList");
    reports.takeOne().expectTexts({"* از ش اشتراک : 2 تا 7 * بزرگتر از : 1405/09/26", "نامنظم"});

    list.select(3);
    prompts.answer(true);
    user.trigger("ADelete");
    EXPECT_THAT(list.column("ArzyabyId"), ElementsAre("2", "4"));
    EXPECT_EQ(list->currentKey(), 2);
}

TEST_F(Evaluation, ARemarkNeedsARealDonorAndCountsInTheYearOfItsDate)
{
    user.open("TashvighListForm");
    user.onDialog("TashvighForm", [&] {
        user.choose("MamorId", 2);
        user.choose("Type", "ذبح");
        user.choose("TashvighTypeId", 1);
        user.type("Date", "1404/02/03");
        user.type("PersonId", "7");
        user.trigger("aSave");
        EXPECT_EQ(user.info(), "اطلاعات ورودی اشکال دارد");
        EXPECT_THAT(user.redFields(), ElementsAre("PersonId"));
        user.type("PersonId", "101");
        user.trigger("aSave");
    });
    user.trigger("aNew");
    EXPECT_THAT(rows("SELECT Year, Type, TypeId, UserId FROM Tashvigh WHERE TashvighId = 4"),
                ElementsAre("1404|ذبح|NULL|1"));

    GridDriver list(user);
    user.choose("KindCombo", 1);
    user.trigger("aFilter");
    EXPECT_THAT(list.column("TashvighId"), ElementsAre("1", "3"));
    user.tick("YearCheck", false);
    user.type("EndDateEdit", "1405/10/04");
    user.trigger("aFilter");
    EXPECT_THAT(list.column("TashvighId"), ElementsAre("3", "4"));

    user.onDialog("TashvighForm", [&] {
        user.type("Comment", "تازه");
        user.trigger("aSave");
    });
    user.trigger("aEdit");
    EXPECT_THAT(list.column("Comment"), ElementsAre("تازه", ""));
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_THAT(list.column("TashvighId"), ElementsAre("4"));
    EXPECT_EQ(db::count("Takhalof"), 2);
}

TEST_F(Evaluation, ARemarkKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    user.open("TashvighListForm");
    const Id remark = GridDriver(user)->currentKey();
    ASSERT_NE(remark, 0);
    const Sql stored("SELECT Date, Year, Comment FROM Tashvigh WHERE TashvighId = ?", remark);
    user.onDialog("TashvighForm", [&] {
        db::execute(Sql("UPDATE Tashvigh SET Date = '1403/05/05', Year = 1403 WHERE TashvighId = ?", remark));
        user.type("Comment", "تازه");
        user.trigger("aSave");
    });
    user.trigger("aEdit");
    EXPECT_THAT(rows(stored), ElementsAre("1403/05/05|1403|تازه"));

    user.tick("YearCheck", false);
    user.trigger("aFilter");
    GridDriver(user).select(remark);
    user.onDialog("TashvighForm", [&] {
        db::execute(Sql("UPDATE Tashvigh SET Date = '1403/06/06' WHERE TashvighId = ?", remark));
        user.type("Date", "1402/01/01");
        user.trigger("aSave");
        EXPECT_THAT(user.info().toStdString(), testing::HasSubstr("«تاریخ وقوع»"));
        EXPECT_EQ(user.text("Date"), "1402/01/01");
        user.press("Esc");
    });
    user.trigger("aEdit");
    EXPECT_THAT(rows(stored), ElementsAre("1403/06/06|1403|تازه"));
}

} // namespace
