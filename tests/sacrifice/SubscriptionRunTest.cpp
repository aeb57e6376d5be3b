#include "db/Connection.h"
#include "sacrifice/SubscriptionDeskTest.h"
#include "sacrifice/records/ZebhRun.h"

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Says, words, "")
{
    return arg.contains(words);
}

class SubscriptionRun : public SubscriptionDeskTest {
protected:
    SubscriptionRun()
    {
        user.open("ZebhEshterakGhabzCreateForm");
        user.choose("MamorCombo", 1);
        user.choose("MounthCombo", 11);
    }

    static QStringList issued(const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM ZebhGhabz WHERE ZebhGhabzId >= ? ORDER BY ZebhGhabzId", next));
    }

    void list(const QString& from, const QString& to)
    {
        user.turnTo(1);
        user.field("GhabzNoStartEdit").changeTo(from);
        user.field("GhabzNoEndEdit").changeTo(to);
        user.press("Ctrl+F");
    }
};

TEST_F(SubscriptionRun, BillsEachDonorOnceAndHandsTheReceiptsOver)
{
    change(1, {{"Mobile", "09000000000"}});
    change(4, {{"PersonId", 101}, {"StreetId", 4}});
    EXPECT_THAT(run("aCreate", {true}), ElementsAre(Says("تعداد 2 قبض باید ساخته شود"))); // one for each donor
    EXPECT_THAT(issued("ZebhGhabzNo, PersonId, MamorId, StreetId, ZebhGhabzStateId, Number, AmountCreate, Babat"),
                ElementsAre("1013|101|1|1|1|1|14000000|بهمن 1405", "1014|1901|1|1|1|1|120000000|بهمن 1405"));
    EXPECT_EQ(stored(next, "Mobile, ZebhPrice, ZebhNumber, IsLive, IsComplete"), "09001001111|14000000|4|0|1");
    EXPECT_THAT(messages(), ElementsAre("ZebhNewGhabz|1301", "ZebhNewGhabz|1401"));

    // Run again, it has nothing to make, and says so without asking.
    EXPECT_THAT(run("aCreate", {true}), ElementsAre(Says("تعداد 2 قبض قبلا"), "قبض جدیدی برای ساخت وجود ندارد"));
    EXPECT_THAT(GridDriver(user).column("PersonId"), ElementsAre("101", "1901"));

    list("1013", "1014");
    EXPECT_EQ(GridDriver(user)->footerText("Amount"), "134,000,000");
    user.trigger("aPrint");
    EXPECT_EQ(reports.takeOne().text().count(user.field("BabatEdit").text()), 2);
    EXPECT_THAT(issued("PrintNo"), ElementsAre("0", "0"));
    user.trigger("aTahvilPrint");
    reports.takeOne().expectTexts({"رضا احمدی", "خیابان آزادی", "134,000,000"});
    user.trigger("aPrintList");
    reports.takeOne().expectTexts({"گزارش قبوض ذبح دوره ای", "134,000,000"});
}

TEST_F(SubscriptionRun, ARunWithoutAnAgentFramesIt)
{
    user.field("MamorCombo").clear(); // as an office without deliverers leaves it
    EXPECT_THAT(run("aCreate"), ElementsAre("اطلاعات درخواستی بدرستی وارد نشده است"));
    EXPECT_THAT(user.redFields(), ElementsAre("MamorCombo"));
    EXPECT_THAT(issued("ZebhGhabzId"), testing::IsEmpty());
}

TEST_F(SubscriptionRun, APauseThatIsOverEndsOnlyWhenTheClerkAgrees)
{
    change(5, {{"GhabzTypeId", 1}, {"StreetId", 6}, {"ReActiveDate", TodaySolarDate}});
    change(3, {{"EshterakState", false}, {"ReActiveDate", ""}});
    user.tick("StreetCheck");
    user.choose("StreetCombo", 6);
    EXPECT_THAT(run("aCreate", {false}), ElementsAre(Says("تعداد 1 مشترك")));
    EXPECT_THAT(issued("PersonId"), IsEmpty());

    run("aCreate", {true, true});
    EXPECT_THAT(issued("PersonId"), ElementsAre("3101"));
}

TEST_F(SubscriptionRun, OneSubscriptionMustBeActiveAndUnbilled)
{
    user.turnTo(1, "WayTabs");
    for (const QString number : {"5", "99"}) {
        user.type("EshterakEdit", number);
        EXPECT_THAT(run("aCreateSingle"), ElementsAre(Says("این مشترک حذف شده است")));
    }

    user.type("EshterakEdit", "2");
    user.choose("MounthCombo2", 34);
    EXPECT_THAT(run("aCreateSingle"), ElementsAre("این قبض قبلا ساخته شده است "));
    db::execute("UPDATE ZebhGhabz SET ZebhGhabzStateId = 3 WHERE PersonId = 501");
    run("aCreateSingle");
    EXPECT_THAT(issued("PersonId, GhabzTypeId, MonthTypeId, MamorId"), ElementsAre("501|3|34|4"));
    EXPECT_EQ(GridDriver(user)->size(), 2);
}

TEST_F(SubscriptionRun, NoReceiptIsLeftWithoutItsLine)
{
    const zebh::BilledPeriod period{1405, 1, 11, "بهمن"};
    db::execute("UPDATE SMSAuto SET Active = 0");
    int failing = 1;
    for (; failStatement(failing), !period.bill(1); ++failing)
        ASSERT_THAT(issued("PersonId"), IsEmpty());
    failStatement(0);
    prompts.take();
    EXPECT_GT(failing, 5);
    EXPECT_EQ(stored(next, "ZebhGhabzStateId"), "1");
}

TEST_F(SubscriptionRun, AReceiptCopiesItsDonorsContactsFromTheStatementThatReadsItsSubscription)
{
    const zebh::BilledPeriod period{1405, 1, 11, "بهمن"};
    db::execute("UPDATE SMSAuto SET Active = 0");
    db::update("Person", {{"Tell", "021-1"}, {"Mobile", "0912"}, {"Address", "کوچه یک"}}, equals("PersonId", 101));
    const QStringList statements = statementsOf([&] { EXPECT_TRUE(period.bill(1)); });
    EXPECT_EQ(issued("PersonId, Tell, Mobile, Address"), QStringList{"101|021-1|0912|کوچه یک"});
    // The receipt's own transaction only makes sure that he is still there.
    EXPECT_EQ(statements.filter("FROM Person "), QStringList{"SELECT 1 FROM Person WHERE PersonId = ? LIMIT 1"});
}

TEST_F(SubscriptionRun, ThePrintsSayWhatTheyLack)
{
    list("5000", "");
    EXPECT_EQ(user.info(), "هیچ اطلاعاتی یافت نشد");
    EXPECT_THAT(run("aPrint"), ElementsAre("قبض قابل چاپی وجود ندارد"));
    list("", "");
    EXPECT_EQ(GridDriver(user)->size(), 5);
    EXPECT_THAT(run("aTahvilPrint"), ElementsAre(Says("عملیات انجام نشد")));
    list("1008", "1009"); // paid
    EXPECT_THAT(run("aTahvilPrint"), ElementsAre("قبضی برای تحویل وجود ندارد"));
}

TEST_F(SubscriptionRun, DesksThatRunOnePeriodAtOnceBillEachDonorOnce)
{
    db::execute("UPDATE SMSAuto SET Active = 0");
    inProcesses(4, [](int) {
        for (const Id subscription : {1, 3, 4})
            EXPECT_NE((zebh::BilledPeriod{1405, 1, 11, "بهمن"}.bill(subscription)), Outcome::Failed);
    });
    EXPECT_THAT(issued("ZebhGhabzNo, PersonId"), ElementsAre("1013|101", "1014|1901", "1015|2901"));
}

TEST_F(SubscriptionRun, AFailedReactivationIsToldOnce)
{
    db::execute(Sql("UPDATE ZebhEshterak SET EshterakState = 0, ReActiveDate = ?", TodaySolarDate));
    expectDatabaseErrors();
    db::connection().beforeStatement = [](const Sql& statement) {
        if (statement.text().startsWith("UPDATE"))
            throw DatabaseError(DatabaseError::Kind::Other, "Failed on purpose");
    };
    EXPECT_THAT(run("aCreate", {true}), ElementsAre(Says("تعداد 5 مشترك"), testing::Not(Says("فعال شدند"))));
    EXPECT_EQ(db::count("ZebhEshterak", "EshterakState = 1"), 0);
}
