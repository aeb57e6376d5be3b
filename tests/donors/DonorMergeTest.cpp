#include "db/Transaction.h"
#include "db/admin/Catalog.h"
#include "demo/Demo.h"
#include "donors/records/Donors.h"
#include "donors/records/Merge.h"
#include "donors/records/PersonClass.h"
#include "donors/screens/merge/Edgham.h"
#include "support/PlanWatch.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

#include <gtest/gtest-spi.h>

namespace {

class DonorMerge : public UiTest {
protected:
    DonorMerge() { demo::fill(); }

    /// How many rows each table that names donors has of this one. The endings of his numbers are his row's own.
    static QMap<QString, qint64> holdingsOf(Id donor)
    {
        QMap<QString, qint64> counts;
        for (const QString& table : db::tableNames(db::connection())) {
            if (table.compare("PersonNumberPart", Qt::CaseInsensitive) != 0 &&
                db::query(Sql("SELECT * FROM " + table + " LIMIT 0")).columnIndex("PersonId") >= 0)
                counts[table.toLower()] = db::count(table, equals("PersonId", donor));
        }
        return counts;
    }
};

TEST_F(DonorMerge, LosesNoRowOfAnyTable)
{
    const auto before = holdingsOf(demo::sampleDonor);
    ASSERT_EQ(before.keys(0), QStringList{})
        << "The sample donor needs a row in these tables for this test to see them";

    ASSERT_TRUE(mergeDonors(demo::duplicateDonor, demo::sampleDonor));
    EXPECT_EQ(holdingsOf(demo::duplicateDonor), before);
    EXPECT_EQ(holdingsOf(demo::sampleDonor).keys(0), before.keys());
    EXPECT_EQ(rows("SELECT Eshterak, Gholak, Cash, [Order], Zebh FROM Person WHERE PersonId = 4001"),
              QStringList{"1|1|1|1|1"});
    EXPECT_EQ(rows("SELECT RefId FROM YadAvari WHERE PersonId = 4001 ORDER BY YadAvariId"),
              QStringList({"4001", "111"}));
    EXPECT_EQ(rows("SELECT TableId FROM LogCall WHERE PersonId = 4001 ORDER BY LogCallId"),
              QStringList({"4001", "1", "111"}));
    EXPECT_EQ(rows("SELECT ObjectName, ObjectId FROM SMSSend WHERE PersonId = 4001 ORDER BY SMSId"),
              QStringList({"Cash|301", "Person|4001", "GholakPerson|101"}));
}

TEST_F(DonorMerge, IsServedByIndexesAndWithoutOneThePlanGuardNamesItsStatementAndTable)
{
    db::connection().run("DROP INDEX SMSSend_Object");
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The process's guard judges each statement once, and an earlier test may have merged with the index.
        const PlanWatch judgingAfresh;
        EXPECT_TRUE(mergeDonors(101, 4001));
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::AllOf(testing::HasSubstr("UPDATE [SMSSend] SET [ObjectId] = ? WHERE ((ObjectId = ?) AND "
                                                  "(ObjectName = ?))"),
                               testing::HasSubstr("reads the growing table SMSSend")));
}

TEST_F(DonorMerge, RunsNoStatementMoreOftenWhenBothDonorsHaveTwiceTheRows)
{
    const auto merging = [] {
        const Transaction undone; // so that the same two are merged again
        return statementsOf([] { EXPECT_TRUE(mergeDonors(demo::duplicateDonor, demo::sampleDonor)); });
    };
    const QStringList few = merging();
    doubleTheGrowingTables();
    EXPECT_EQ(moreOften(merging(), few), QStringList()) << "statements run once for each row";
}

TEST_F(DonorMerge, KeepsTheMainDonorsLinksAndDoublesNone)
{
    db::insert("PersonTag", {{"PersonId", 4001}, {"TagId", 1}});
    db::insert("vo_Volunteer", {{"PersonId", 4001}, {"VolunteerId", 99}});
    for (const char* value : {"صبح", "شب"})
        db::insert("PersonProperty", {{"PersonId", 4001}, {"PropertyId", 1}, {"PropertyValue", value}});
    const Sql volunteer("SELECT VolunteerId FROM vo_Volunteer WHERE PersonId = 101");
    const QStringList number = rows(volunteer);

    ASSERT_TRUE(mergeDonors(101, 4001));
    EXPECT_EQ(rows("SELECT TagId FROM PersonTag WHERE PersonId = 101 ORDER BY TagId"), QStringList({"1", "3"}));
    EXPECT_EQ(rows("SELECT PropertyValue FROM PersonProperty WHERE PersonId = 101 AND PropertyId = 1 ORDER BY 1"),
              QStringList({"شب", "صبح"}));
    EXPECT_EQ(rows(volunteer), number);
}

TEST_F(DonorMerge, KeepsEveryMembershipOfBothInsideTheGroupTree)
{
    // 101 is in groups 1 and 2, 901 in 1 and 3; 2 and 3 are both below 1.
    const Sql groups("SELECT GroupId FROM PersonGroup WHERE PersonId = ? ORDER BY GroupId", 101);
    const Sql tags("SELECT TagId FROM PersonTag WHERE PersonId = ? ORDER BY TagId", 101);
    ASSERT_EQ(rows(groups), QStringList({"1", "2"}));

    ASSERT_TRUE(mergeDonors(101, 901));
    EXPECT_EQ(rows(groups), QStringList({"1", "2", "3"}));
    EXPECT_EQ(rows(tags), QStringList({"1", "2", "3"}));
    EXPECT_EQ(db::count("PersonGroup", equals("PersonId", 901)) + db::count("PersonTag", equals("PersonId", 901)), 0);
    EXPECT_EQ(rows("SELECT PersonId, GroupId FROM PersonGroup M WHERE NOT EXISTS (SELECT 1 FROM Groups G"
                   " JOIN PersonGroup A ON A.GroupId = G.ParentId AND A.PersonId = M.PersonId"
                   " WHERE G.GroupId = M.GroupId) AND GroupId IN (SELECT GroupId FROM Groups WHERE ParentId <> 0)"),
              QStringList{})
        << "a member of a group is a member of its parent";
}

TEST_F(DonorMerge, WhoeverGetsTheDuplicatesNumberDoesNotGetHisHistory)
{
    ASSERT_TRUE(TPerson(4001).set("Job", "بنا"));
    ASSERT_TRUE(mergeDonors(101, 4001));
    ASSERT_EQ(donors::insert({{"Name", "رضا"}, {"Family", "نادر"}}), 4001);
    EXPECT_EQ(rows("SELECT TableId FROM LogData WHERE TableName = 'Person' AND NewValue = 'بنا'"), QStringList{"101"});
}

TEST_F(DonorMerge, AFieldButtonStoresLatinDigitsAndSaysWhenItsDonorIsGone)
{
    user.open<TEdghamForm>({101, 4001});
    user.type("MainMobile2", "۰۹۱۲۳۴۵۶۷۸۹");
    user.trigger("SaveMainMobile2");
    EXPECT_EQ(rows("SELECT Mobile2 FROM Person WHERE PersonId = 101"), QStringList{"09123456789"});

    ASSERT_TRUE(mergeDonors(201, 4001));
    user.trigger("SaveDuplicateName");
    EXPECT_EQ(prompts.take(), QStringList{donors::noSuchDonor});
}

TEST_F(DonorMerge, ChangesNothingWhenItFailsOrADonorIsGone)
{
    const auto before = holdingsOf(101);
    EXPECT_FALSE(mergeDonors(101, 101));
    EXPECT_FALSE(mergeDonors(77, 101));
    expectDatabaseErrors();
    failStatement(25);
    EXPECT_FALSE(mergeDonors(4001, 101));
    EXPECT_EQ(prompts.take().size(), 3);
    EXPECT_EQ(holdingsOf(101), before);
}

TEST_F(DonorMerge, NumbersMatchOnlyAmongTheirKind)
{
    db::update("Person", {{"Mobile", "1"}, {"Tell", ""}, {"HomeTell", "2"}, {"OfficeTell", {}}}, "PersonId = 101");
    db::update("Person", {{"Mobile2", "1"}}, "PersonId = 201");
    db::update("Person", {{"Fax", "2"}}, "PersonId = 301");
    db::update("Person", {{"Tell", "1"}, {"Mobile", "2"}}, "PersonId = 401");
    db::update("Person", {{"Tell", ""}, {"Mobile", ""}, {"OfficeTell", ""}}, "PersonId = 501");
    const auto like = [](Id donor, Similarity similarity) {
        return rows(Sql("SELECT PersonId FROM Person WHERE ? ORDER BY 1",
                        possibleDuplicatesOf(db::find("Person", "PersonId", donor), similarity)));
    };
    EXPECT_EQ(like(101, {false, false, true}), QStringList({"201", "301"}));
    EXPECT_EQ(like(101, {true, true, true}), QStringList{});
    EXPECT_EQ(like(501, {false, false, true}), QStringList{});
    EXPECT_EQ(like(301, {}), QStringList{"3301"});
}

TEST_F(DonorMerge, FindsADuplicateTakesItsValuesAndMergesIt)
{
    db::update("Person", {{"Tell", "02122223333"}}, "PersonId = 4001");
    user.open("EdghamListForm");
    user.choose("LetterCombo", "ح");
    GridDriver donors(user, "MainGrid");
    donors.select(101);
    user.press("F4");
    EXPECT_EQ(donors.column("SexStr"), QStringList({"نامشخص", "مذکر"}));
    EXPECT_EQ(GridDriver(user, "CandidateGrid").column("PersonId"), QStringList{"4001"});

    user.onDialog("EdghamForm", [&] {
        user.type("MainFatherName", "");
        for (const char* button : {"CopySex", "CopyJob", "CopyTellToFax", "SaveMainFatherName"})
            user.trigger(button);
        prompts.answer(true);
        user.trigger("AEdgham");
    });
    user.trigger("AEdgham");
    EXPECT_EQ(prompts.take().last(), "یکسان سازی با موفقیت انجام شد ");
    EXPECT_EQ(rows("SELECT Sex, Job, Fax, FatherName FROM Person WHERE PersonId = 101"),
              QStringList{"1|بازرگان|02122223333|"});
    EXPECT_EQ(donors.column("PersonId"), QStringList{"101"});
    EXPECT_FALSE(user.canTrigger("AEdgham"));
}

} // namespace
