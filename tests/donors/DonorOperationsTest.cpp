#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"
#include "ui/Chips.h"
#include "ui/patterns/Filters.h"

namespace {

class DonorOperations : public UiTest {
protected:
    DonorOperations()
    {
        demo::fill();
        user.open("PersonOperationForm");
    }

    /// Runs the filter, and turns back to it.
    QStringList found()
    {
        user.trigger("AFilter");
        const QStringList donors = GridDriver(user).column("PersonId");
        user.turnTo(0);
        return donors;
    }
    void addTerms(const QString& box, bool wanted, const std::vector<Id>& keys)
    {
        user.choose(box + "TypeCombo", wanted);
        for (const Id key : keys) {
            user.choose(box + "Combo", key);
            user.trigger("aAdd" + box);
        }
    }
    static QStringList marked() { return rows("SELECT PersonId FROM Person WHERE Selected = 1 ORDER BY 1"); }
};

TEST_F(DonorOperations, TagsAndGroupsInBothPositionsOfTheSwitch)
{
    // Tag 1: 101, 201, 401. Tag 3: 101, 501, 1901. Group 1: 101, 501, 901. Group 2: 101, 501.
    user.tick("NumberCheck");
    user.type("NumberStartEdit", "101");
    user.type("NumberEndEdit", "901");
    const struct {
        QString box;
        bool wanted;
        std::vector<Id> keys;
        QString withOr, withAnd;
    } cases[] = {
        {"Tag", true, {1, 3}, "101", "101"},
        {"Tag", false, {1, 3}, "201 301 401 501 601 701 801 901", "301 601 701 801 901"},
        {"Group", true, {1, 2}, "101 501 901", "101 501"},
        {"Group", false, {1, 2}, "201 301 401 601 701 801", "201 301 401 601 701 801"},
    };
    for (const auto& [box, wanted, keys, withOr, withAnd] : cases) {
        addTerms(box, wanted, keys);
        user.choose(box + "Switch", "OR");
        EXPECT_EQ(found().join(' '), withOr);
        user.choose(box + "Switch", "AND");
        EXPECT_EQ(found().join(' '), withAnd);
        for (const Id key : keys) {
            user.choose(box + "Combo", key);
            user.trigger("aRemove" + box);
        }
    }
}

/// So that a walk through the filters of the page sets each box as a clerk would.
TEST_F(DonorOperations, EachBoxOfTermsIsAFilterOfThePageThatGathersItsTermAndLetsGo)
{
    Filters& filters = *Filters::of(user.open("PersonOperationForm")).front();
    user.tick("NumberCheck");
    user.type("NumberStartEdit", "101");
    user.type("NumberEndEdit", "901");
    const QStringList all = found();
    // Tag 3: 101, 501, 1901. Group 2: 101, 501.
    for (const auto& [box, key] : {std::pair<QString, Id>("Tag", 3), {"Group", 2}}) {
        user.choose(box + "Combo", key);
        filters[box].gatherer()->trigger();
        EXPECT_EQ(found().join(' '), "101 501") << box.toStdString();
        filters[box].clear();
        EXPECT_EQ(found(), all) << box.toStdString();
    }
}

TEST_F(DonorOperations, AGroupIsAddedOnceAndShownWithItsPath)
{
    db::update("Groups", {{"GroupName", "الف-ب"}}, "GroupId = 2");
    db::insert("Groups", {{"GroupId", 99}, {"GroupName", "ج"}, {"ParentId", 2}});
    user.open("PersonOperationForm");
    addTerms("Group", true, {2, 2, 99});
    EXPECT_EQ(prompts.take(), QStringList{"این گزینه قبلا اضافه شده است"});
    EXPECT_EQ(user.widget<Chips>("GroupPanel").item(0)->text(), "اصناف -> الف-ب");
    EXPECT_EQ(user.widget<Chips>("GroupPanel").item(1)->text(), "اصناف ->الف-ب -> ج");
}

TEST_F(DonorOperations, TwoValuesOfOnePropertyCountOnce)
{
    for (const Id donor : {101, 201, 201})
        db::insert("PersonProperty", {{"PersonId", donor}, {"PropertyId", 1}, {"PropertyValue", "صبح زود"}});
    for (const auto& [property, value] : {std::pair(1, "صبح"), std::pair(2, "کاظمی")}) {
        user.choose("PropertyCombo", property);
        user.type("ValueEdit", value);
        user.trigger("aAddProperty");
    }
    EXPECT_EQ(found(), QStringList{"101"});
}

TEST_F(DonorOperations, ADonorWhoNeverOrderedIsNotACustomer)
{
    db::execute("UPDATE Person SET [Order] = NULL");
    db::update("Person", {{"Order", 1}}, "PersonId = 101");
    user.tick("TypeCheck");
    EXPECT_EQ(found().size(), 40);
    user.choose("OrderCombo", "نباشد");
    EXPECT_EQ(found().size(), 39);
    user.choose("OrderCombo", "باشد");
    user.tick("PriceCheck");
    user.type("PriceStartEdit", db::queryValue("SELECT SUM(Amount) FROM PersonAcc WHERE PersonId = 101").text());
    EXPECT_EQ(found(), QStringList{"101"});
}

TEST_F(DonorOperations, MarksOutliveTheFilterAndBatchesTakeOnlyThoseWithinIt)
{
    user.turnTo(1);
    user.trigger("SelectAll");
    EXPECT_EQ(marked().size(), 40);
    user.trigger("UnSelectAll");

    user.turnTo(0);
    user.trigger("AFilter");
    GridDriver(user).tick({101, 301});
    EXPECT_EQ(marked(), QStringList({"101", "301"}));

    user.turnTo(0);
    user.type("FamilyEdit", "محمدی");
    user.press("Ctrl+Enter");
    EXPECT_EQ(GridDriver(user)->tickedCount(), 1);
    user.trigger("SelectAll");
    user.trigger("AHazf");
    EXPECT_EQ(rows("SELECT PersonId FROM Person WHERE Accept = 0 ORDER BY 1"), QStringList({"301", "3301", "3801"}));
    user.trigger("UnSelectAll");
    EXPECT_EQ(marked(), QStringList{"101"});
}

TEST_F(DonorOperations, ADonorWithoutABirthDateWasNotBornBeforeAnyDay)
{
    db::execute("UPDATE Person SET BirthDate = '' WHERE PersonId <> 101");
    user.tick("BirthCheck");
    user.choose("BirthCombo", "كوچكتر");
    user.type("BirthStartEdit", "13500101");
    EXPECT_EQ(found(), QStringList{"101"});
}

TEST_F(DonorOperations, AnEmptyListHasNothingToExportButItsTemplatesCanBeEdited)
{
    user.turnTo(1);
    EXPECT_FALSE(user.canTrigger("AExport"));
    user.trigger("ANamehPrintEdit");
    EXPECT_EQ(reports.takeOne().way, ReportTray::Designed);
}

class FlaggedDonors : public DonorOperations {
protected:
    FlaggedDonors()
    {
        user.trigger("AFilter");
        db::execute("UPDATE Person SET Selected = 1 WHERE PersonId IN (101, 201)"); // on another computer
    }

    void sendSms()
    {
        user.onDialog("SMSMessageForm", [&] {
            user.type("سلام");
            user.trigger("aRequestSend");
        });
        user.trigger("aSMS");
    }
};

TEST_F(FlaggedDonors, AreReadAfreshAndChangedWithoutAQuestionOrALog)
{
    db::execute("UPDATE Person SET Accept = NULL, Sex = NULL");
    const qint64 logged = db::count("LogData");
    user.trigger("AHazf");
    user.trigger("aMozakar");
    EXPECT_EQ(rows("SELECT PersonId, Accept, Sex FROM Person WHERE Accept IS NOT NULL OR Sex IS NOT NULL ORDER BY 1"),
              QStringList({"101|0|1", "201|0|1"}));
    EXPECT_EQ(db::count("LogData"), logged);
    EXPECT_EQ(prompts.take(), QStringList{});
}

TEST_F(FlaggedDonors, JoinAGroupWithItsParentsAndLeaveItWithItsChildren)
{
    const auto pickGroup = [&](const char* action, Id group) {
        user.onDialog("GroupSelectForm", [&] {
            user.choose("Combo", group);
            user.trigger("aSelect");
        });
        user.trigger(action);
    };
    const Sql groups("SELECT PersonId, GroupId FROM PersonGroup WHERE PersonId IN (101, 201) ORDER BY 1, 2");
    pickGroup("aGroupInsert", 3);
    EXPECT_EQ(rows(groups), QStringList({"101|1", "101|2", "101|3", "201|1", "201|3", "201|5"}));
    pickGroup("aGroupDelete", 1);
    EXPECT_EQ(rows(groups), QStringList{"201|5"});
    EXPECT_EQ(prompts.take(), QStringList{});

    db::execute("UPDATE Person SET Selected = 0");
    const qint64 memberships = db::count("PersonGroup");
    pickGroup("aGroupInsert", 3);
    EXPECT_EQ(db::count("PersonGroup"), memberships);
    EXPECT_EQ(prompts.take(), QStringList{});
}

TEST_F(FlaggedDonors, GetAnSmsAndTheFaultyAreCountedEvenWhenAlone)
{
    db::execute("UPDATE Person SET Mobile = '', Mobile2 = '' WHERE PersonId = 201");
    sendSms();
    EXPECT_EQ(prompts.take().value(0), "تعداد پیامک های نیازمند تایید : 1\nتعداد پیامک های دارای اشکال : 1");

    db::execute("UPDATE Person SET Selected = 0 WHERE PersonId = 101");
    sendSms();
    EXPECT_EQ(prompts.take(), QStringList{"تعداد پیامک های ارسال شده : 0\nتعداد پیامک های دارای اشکال : 1"});
}

TEST_F(FlaggedDonors, GetTheirSmsInTheOrderShown)
{
    GridDriver list(user);
    list.clickTitle("PersonId");
    list.clickTitle("PersonId");
    sendSms();
    EXPECT_EQ(rows("SELECT PersonId FROM SMSSend ORDER BY SMSId DESC LIMIT 2"), QStringList({"101", "201"}));
}

TEST_F(FlaggedDonors, ArePrintedUnderTheirTitleAndExported)
{
    for (const char* list : {"APrintList", "APrintSmall"}) {
        user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
        user.trigger(list);
        reports.takeOne().expectTexts({"لیست دهشمندان", "فاطمه موسوی", "50,080,000", "تاریخ چاپ : 1405/10/05"});
    }
    user.onDialog("ReportOptionForm", [&] { user.press("Esc"); });
    user.trigger("APrintListEdit");
    EXPECT_TRUE(reports.take().empty());

    user.trigger("ANamehPrint");
    reports.takeOne().expectTexts({"جناب آقای محمد حسینی", "سرکار خانم فاطمه موسوی"});
    user.trigger("ANamehPrintEdit");
    EXPECT_EQ(reports.takeOne().way, ReportTray::Designed);

    const QString file = installation.folder() + "/donors.xlsx";
    user.onChoosePath(file);
    user.trigger("AExport");
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
