#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "demo/Demo.h"
#include "subscriptions/screens/dialogs/DalilHazf.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

class SubscriptionEntry : public UiTest {
protected:
    SubscriptionEntry() { demo::fill(); }

    void fillIn(const QString& donor)
    {
        user.type("DonorIdEdit", donor);
        user.type("AmountEdit", "3000000000");
        user.choose("GhabzTypeCombo", 3);
        user.choose("StreetCombo", 2);
        user.choose("MamorCombo", 5);
    }
};

TEST_F(SubscriptionEntry, RegistersOneAfterAnother)
{
    user.open("EshterakEditForm");
    user.type("DonorIdEdit", "1201");
    user.press("Ctrl+Alt+S");
    EXPECT_EQ(user.redFields(), QStringList({"AmountEdit", "GhabzTypeCombo", "StreetCombo", "MamorCombo"}));
    EXPECT_EQ(db::count("Eshterak"), 16);

    fillIn("1201");
    user.press("Ctrl+Alt+S");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات با ش اشتراک زیر ثبت شدند\nش اشتراک : 17"});
    EXPECT_EQ(rows(R"(SELECT Amount, GhabzTypeId, StreetId, MamorSabtId, SabtDate, E.Year, Hazf, StreetRadif, P.Eshterak
                      FROM Eshterak E JOIN Person P USING (PersonId)
                      WHERE EshterakId = 17 AND PersonId = 1201 AND E.Address = P.Address AND E.Mobile = P.Mobile
                        AND EhdaKonandeh = Name || ' ' || Family)"),
              QStringList{"3000000000|3|2|5|1405/10/05|1405|0|NULL|1"});
    EXPECT_TRUE(db::exists("Log", equals("Work", "ثبت اشتراك جديد به شماره اشتراك 17")));
    EXPECT_EQ(user.focused(), "DonorIdEdit");
    EXPECT_EQ(user.text("AddrCombo") + user.text("AmountEdit") + user.text("StreetCombo"), "");
    EXPECT_EQ(user.redFields(), QStringList{});

    fillIn("1601");
    user.onDialog("EshterakForm", [&] {
        EXPECT_EQ(user.text("NumberEdit") + '|' + user.text("PersonId"), "18|1601");
        user.press("Esc");
    });
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take().size(), 1);
}

TEST_F(SubscriptionEntry, TheWelcomeSentWhileSavingOffersNoneOfTheDonorsSubscriptions)
{
    db::execute(
        "UPDATE SMSAuto SET Active = 1, SMSLine = (SELECT MIN(SMSLine) FROM SMSLine) WHERE Name = 'EshterakNew'");
    ini::write({{ini::SMSMelliAddress, "http://127.0.0.1:9"}, {ini::Online, "True"}}); // the save waits for it
    DirectSMSAutoSend = true;
    user.open("EshterakEditForm");
    fillIn("1201");
    user.type("DonorIdEdit", "1601");
    user.onDialog("EshterakForm", [&] { user.press("Esc"); }); // the folder of the new one, and no other
    // The button takes the focus from the donor, whose look for his other subscriptions waits for the next round.
    QTest::mouseClick(&user.widget<QPushButton>("ASaveClose"), Qt::LeftButton);
    UiDriver::settle();
    EXPECT_EQ(rows("SELECT PersonId FROM Eshterak WHERE EshterakId = 17"), QStringList{"1601"});
}

TEST_F(SubscriptionEntry, AFailedSaveKeepsWhatWasTyped)
{
    expectDatabaseErrors();
    user.open("EshterakEditForm");
    fillIn("1201");
    db::connection().run("DROP TABLE Log");
    user.press("Ctrl+S");
    EXPECT_TRUE(prompts.take().join("").startsWith("اطلاعات ذخیره نشد."));
    EXPECT_EQ(db::count("Eshterak"), 16);
    EXPECT_EQ(user.text("AmountEdit"), "3,000,000,000");
}

TEST_F(SubscriptionEntry, AnExistingSubscriptionLeadsToItsFolderInPlaceOfTheList)
{
    user.open("EshterakListForm");
    user.onDialog("EshterakEditForm", [&] {
        user.type("DonorIdEdit", "201");
        user.onDialog("SameEshterakForm", [&] { user.trigger("aSelect"); });
        user.press("Enter");
    });
    user.trigger("ANew");
    ASSERT_EQ(user.formName(), "EshterakForm");
    EXPECT_EQ(user.text("NumberEdit"), "2");
}

TEST_F(SubscriptionEntry, TheListFollowsItsChoicesAndOffersOnlyPausesForReactivation)
{
    user.open("EshterakListForm");
    GridDriver list(user);
    EXPECT_EQ(list->size(), 14);
    user.choose("GhabzTypeCombo", 3);
    EXPECT_EQ(list.column("EshterakId"), QStringList{"4"});
    user.choose("GhabzTypeCombo", "همه");
    user.choose("StateCombo", "مشتركين حذفي");
    EXPECT_EQ(list.column("EshterakId"), QStringList({"15", "16"}));

    user.onDialog("ReActiveListForm", [&] {
        EXPECT_EQ(GridDriver(user).column("EshterakId"), QStringList{"16"});
        prompts.answer(true);
        user.trigger("AActive");
        EXPECT_TRUE(GridDriver(user)->isEmpty());
        user.press("Esc");
    });
    user.trigger("AReActiveList");
    EXPECT_EQ(list.column("EshterakId"), QStringList{"15"});
}

TEST_F(SubscriptionEntry, ARemovalNeedsItsAgentAndAPauseItsDate)
{
    auto& form = user.open<TDalilHazfForm>();
    user.trigger("Save");
    user.choose("MamorHazfId", 2);
    user.tick("ReActiveCheck");
    user.trigger("Save");
    EXPECT_EQ(prompts.take(),
              QStringList({"فيلد هاي مورد نياز هنوز تكميل نشده است", "تاریخ فعال سازی مجدد مشخص نشده است."}));
    EXPECT_FALSE(form.result);

    user.type("ReActiveDate", "14050101");
    user.press("Enter");
    EXPECT_EQ(prompts.take(), QStringList{"تاریخ وارد شده مربوط به گذشته است لطفا تاریخ را اصلاح نمایید"});
    user.trigger("Save");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(form.result->ReActiveDateResult, "1405/01/01");
}

TEST_F(SubscriptionEntry, AReceiptTextInUseIsNotDeleted)
{
    expectDatabaseErrors();
    const Value used = db::queryValue("SELECT MIN(MatnId) FROM EshterakGhabz");
    user.open("MatnForm");
    GridDriver(user).select(used);
    prompts.answer(true);
    user.trigger("ADelete");
    EXPECT_EQ(user.info(), "امکان حذف وجود ندارد.");
    EXPECT_TRUE(db::find("Matn", "MatnId", used));
}
