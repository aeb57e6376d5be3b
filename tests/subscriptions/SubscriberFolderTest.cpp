#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

class SubscriberFolder : public UiTest {
protected:
    SubscriberFolder()
    {
        demo::fill();
        user.open("EshterakForm", demo::sampleSubscription);
    }

    void in(const QString& dialog, const QString& action)
    {
        user.onDialog(dialog, [=, this] { user.trigger(action); });
    }
};

TEST_F(SubscriberFolder, NamesGoToTheSubscriptionsDonorWhateverTheHeaderBoxHolds)
{
    const QStringList other = rows("SELECT Name, Family FROM Person WHERE PersonId = 201");
    user.type("DonorIdEdit", "201");
    user.type("Family", "نوروز");
    user.type("Comment", "صبح");
    db::update("Eshterak", {{"Amount", 7}}, "EshterakId = 1"); // by a colleague, meanwhile
    user.press("Ctrl+S");

    EXPECT_EQ(user.info(), "اطلاعات ذخیره شد");
    EXPECT_EQ(rows("SELECT Name, Family FROM Person WHERE PersonId = 201"), other);
    EXPECT_EQ(
        rows("SELECT Family, E.Comment, Amount FROM Eshterak E JOIN Person USING (PersonId) WHERE EshterakId = 1"),
        QStringList{"نوروز|صبح|7"});
}

TEST_F(SubscriberFolder, ANewAmountNeedsAnAgentToCredit)
{
    user.type("Amount", "2500000");
    user.type("StreetRadif", "2.5");
    in("MamorSelectForm", "aReturn");
    user.press("Ctrl+S");
    EXPECT_EQ(user.text("Amount") + '|' + user.text("StreetRadif"), "2,000,000|2.5");

    user.type("Amount", "2500000");
    in("MamorSelectForm", "aSelect");
    user.press("Ctrl+S");
    EXPECT_EQ(user.text("Amount"), "2,500,000");
    EXPECT_EQ(rows("SELECT MamorId, ChangeAmount FROM EshterakChange WHERE EshterakChangeId > 2"),
              QStringList{"1|500000"});
}

TEST_F(SubscriberFolder, ASaveIsAllOrNothing)
{
    expectDatabaseErrors();
    const Sql stored = "SELECT Family, StreetId FROM Eshterak JOIN Person USING (PersonId) WHERE EshterakId = 1";
    db::insert("Street", {{"StreetId", 9}, {"StreetName", "نو"}, {"MamorVosoolId", 1}});
    user.press("Esc");
    user.open("EshterakForm", demo::sampleSubscription);
    db::remove("Street", "StreetId = 9");
    const QStringList before = rows(stored);

    user.type("Family", "نوروز");
    user.choose("StreetId", 9);
    user.press("Ctrl+S");
    EXPECT_TRUE(prompts.take().join("").startsWith("اطلاعات ذخیره نشد."));
    EXPECT_EQ(rows(stored), before);
    EXPECT_EQ(user.text("Family"), "نوروز");
}

TEST_F(SubscriberFolder, ARedContactCanBeMendedWithoutLosingWhatWasTyped)
{
    db::update("Eshterak", {{"Phone", "123"}}, "EshterakId = 2");
    user.press("Right");
    user.type("Comment", "صبح");
    user.onDialog("ContactSelectForm", [&] {
        user.tick("TellChosen");
        user.trigger("aSave");
    });
    user.trigger("aSelectContact");
    user.press("Ctrl+S");
    EXPECT_EQ(
        rows("SELECT E.Comment FROM Eshterak E JOIN Person USING (PersonId) WHERE EshterakId = 2 AND Phone = Tell"),
        QStringList{"صبح"});
}

TEST_F(SubscriberFolder, FindsADonorsSubscriptions)
{
    db::update("Eshterak", {{"PersonId", 301}, {"EhdaKonandeh", ""}}, "EshterakId = 2");
    const struct {
        QString donor, shown, message;
    } cases[] = {
        {"301", "2", "برای دهشمند چند اشتراک وجود دارد به شماره اشتراک های 2 , 3"},
        {"401", "4", ""},
        {"1201", "0", "دهشمند وارد شده در سیستم مشترکین فاقد اشتراک است"},
        {"77", "0", "دهشمندی با شماره وارد شده وجود ندارد"},
    };
    for (const auto& [donor, shown, message] : cases) {
        user.type("DonorIdEdit", donor);
        user.press("Enter");
        EXPECT_EQ(user.text("NumberEdit"), shown);
        EXPECT_EQ(prompts.take().join(""), message);
    }
    EXPECT_FALSE(user.canTrigger("AHazf"));
    EXPECT_EQ(rows("SELECT EhdaKonandeh FROM Eshterak WHERE EshterakId = 2"),
              rows("SELECT Name || ' ' || Family FROM Person WHERE PersonId = 301"));
}

TEST_F(SubscriberFolder, PausesAndReactivates)
{
    user.onDialog("DalilHazfForm", [&] {
        user.tick("ReActiveCheck");
        user.type("ReActiveDate", "14051201");
        user.trigger("Save");
    });
    user.press("Ctrl+Del");
    EXPECT_TRUE(user.field("ReActiveDate").isVisible());
    EXPECT_EQ(rows("SELECT Hazf, MamorHazfId, ReActiveDate FROM Eshterak WHERE EshterakId = 1"),
              QStringList{"1|1|1405/12/01"});

    user.press("Ctrl+Del");
    EXPECT_FALSE(user.field("ReActiveDate").isVisible());
    EXPECT_FALSE(db::find("Eshterak", "EshterakId", 1).flag("Hazf"));
}

TEST_F(SubscriberFolder, DoesNotEndWhatAColleagueHasPausedMeanwhile)
{
    db::update("Eshterak", {{"Hazf", true}, {"ReActiveDate", "1405/12/01"}}, "EshterakId = 1");
    in("DalilHazfForm", "Save");
    user.press("Ctrl+Del");
    EXPECT_EQ(prompts.take(), QStringList{"این اشتراک قبلا حذف شده است"});
    EXPECT_EQ(user.text("ReActiveDate"), "1405/12/01");
}

TEST_F(SubscriberFolder, KeysWalkTheFieldsAndLeadBackToTheNumber)
{
    const std::pair<QString, QString> steps[] = {
        {"Down", "Name"},           {"PgDown", "Family"},
        {"PgUp", "Name"},           {"PgDown; PgDown; PgDown; PgDown", "GhabzTypeId"},
        {"Ctrl+PgUp", "Amount"},    {"PgDown; Home", "NumberEdit"},
        {"Down; Up", "NumberEdit"},
    };
    for (const auto& [keys, focused] : steps) {
        user.press(keys);
        EXPECT_EQ(user.focused(), focused) << keys.toStdString();
    }
    EXPECT_EQ(user.text("NumberEdit"), "1");
}

TEST_F(SubscriberFolder, APaymentReachesTheAccountTabAndItsPrint)
{
    user.press("F2");
    EXPECT_EQ(GridDriver(user)->currentKey(), demo::sampleSubscriptionReceipt());
    user.onDialog("PardakhtGhabzForm", [&] {
        user.choose("PardakhtTypeCombo", 1);
        user.trigger("aSave");
    });
    user.trigger("AVoosolGhabz");
    user.trigger("ADelGhabz");
    EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض صادر شده و يا چاپ شده مي توانند باطل شوند"});
    user.choose("GhabzStatusCombo", 2);
    EXPECT_TRUE(GridDriver(user)->isEmpty());

    user.press("F3");
    user.trigger("APrintHesab");
    reports.takeOne().expectTexts({"12,000,000", QString::number(demo::sampleSubscriptionReceipt())});
    user.field("YearEdit").changeTo(1404);
    EXPECT_TRUE(GridDriver(user)->isEmpty());
}

TEST_F(SubscriberFolder, AReminderForEverybodyNamesTheSubscription)
{
    db::remove("YadAvari", allOf({}));
    user.press("F5");
    user.onDialog("YadAvariEditForm", [&] {
        user.choose("YadAvariTypeId", 1);
        user.choose("UserId", "همه کاربران");
        user.trigger("aSave");
    });
    user.trigger("aYadAvariNew");
    EXPECT_EQ(rows("SELECT AccTypeId, RefId, PersonId, UserId, Active FROM YadAvari"), QStringList{"1|1|101|NULL|1"});
}

TEST_F(SubscriberFolder, RenumbersEachServedStreetInItsPresentOrder)
{
    const struct {
        Id id, street;
        Value place;
    } route[] = {{9, 4, 9}, {10, 4, 5}, {11, 4, 5}, {12, 4, 0}, {13, 4, {}}, {14, 7, 8}, {15, 4, 2}};
    db::update("Eshterak", {{"StreetId", 1}}, allOf({}));
    for (const auto& [id, street, place] : route)
        db::update("Eshterak", {{"StreetId", street}, {"StreetRadif", place}}, equals("EshterakId", id));

    prompts.answer(true);
    user.trigger("AStreetRadif");
    EXPECT_EQ(rows("SELECT StreetRadif FROM Eshterak WHERE EshterakId BETWEEN 9 AND 15 ORDER BY EshterakId"),
              QStringList({"3", "1", "2", "0", "NULL", "8", "0"}));
}
