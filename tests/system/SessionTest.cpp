// A clerk works on one computer while another computer removes him or moves him to another group: what holds is the
// user and his group as they stand when a screen opens and when a command runs.

#include "demo/Demo.h"
#include "frame/Office.h"
#include "ui/Chips.h"

using testing::ElementsAre;

namespace {

constexpr Id clerk = 7;
constexpr Id accounting = 3; ///< A group of the demonstration data, denied the gift screen here.

class Session : public OfficeTest {
protected:
    Session()
    {
        demo::fill();
        db::execute("UPDATE YadAvari SET Active = 0");
        const Id form = db::insertNumbered("Form", "FormId", {{"FormName", "CashEditForm"}, {"Form", true}});
        db::insertNumbered("SecurityForm", "SecurityFormId",
                           {{"FormId", form}, {"GroupUserId", accounting}, {"Security", false}});
    }

    /// Logs the clerk in, an administrator as he starts, in a new run of the program.
    void logInAsClerk()
    {
        db::remove("Users", equals("UserId", clerk));
        db::insert("Users", {{"UserId", clerk},
                             {"UserName", "clerk"},
                             {"Password", "secret"},
                             {"GroupUserId", 1},
                             {"Name", "رضا"},
                             {"Family", "نوری"}});
        start();
        logIn("clerk", "secret");
        ASSERT_EQ(CurrentUserId, clerk);
    }

    static Sql removal() { return Sql("DELETE FROM Users WHERE UserId = ?", clerk); }

    void fillGift()
    {
        user.type("DonorIdEdit", "101");
        user.type("PriceEdit", "1250000");
        user.choose("HesabCombo", 1);
        user.type("BabatCombo", "صدقه");
    }

    /// The two moments at which the clerk meets what `elsewhere` did on another computer.
    void meet(const Sql& elsewhere, const std::function<void()>& afterSaving, const std::function<void()>& afterOpening)
    {
        {
            SCOPED_TRACE("saving a gift in a dialog that was open before");
            logInAsClerk();
            user.onDialog("CashEditForm", [&] {
                fillGift();
                inProcesses(1, [&](int) { db::execute(elsewhere); });
                user.press("Ctrl+S");
                afterSaving();
            });
            command("ACashNew");
            EXPECT_FALSE(db::exists("Cash", Sql("Amount = 1250000")));
        }
        {
            SCOPED_TRACE("opening the gift screen");
            logInAsClerk();
            inProcesses(1, [&](int) { db::execute(elsewhere); });
            user.open("CashEditForm");
            afterOpening();
        }
    }
};

TEST_F(Session, AUserRemovedOnAnotherComputerStoresNothingMoreAndGoesBackToTheLogin)
{
    const auto backAtTheLogin = [this] {
        EXPECT_THAT(prompts.take(), ElementsAre(mentions("حساب کاربری شما حذف شده")));
        EXPECT_EQ(user.formName(), "LoginForm");
        EXPECT_EQ(CurrentUserId, 0);
        EXPECT_EQ(label("UserLable"), "كاربري وارد نشده است");
    };
    meet(removal(), backAtTheLogin, backAtTheLogin);
    EXPECT_FALSE(db::exists("Log", equals("UserId", clerk)));
}

TEST_F(Session, WhatTheRunningCommandTriesAfterARemovalItTriesAsNobody)
{
    logInAsClerk();
    user.onDialog("CashEditForm", [&] {
        Form& gift = user.form();
        fillGift();
        inProcesses(1, [](int) { db::execute(removal()); });
        user.press("Ctrl+S");
        EXPECT_FALSE(gift.findAction("aSave")->trigger()) << "the dialog that the removal closed";
    });
    command("ACashNew");
    // As the page's code that opens another dialog once the first has closed, or a screen of another line by name.
    TLib::ShowDialog("CashEditForm");
    TLib::Show("CashListForm");
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("حساب کاربری شما حذف شده"), "دسترسي به اين فرم بسته شده است",
                                            "دسترسي به اين فرم بسته شده است"));
    EXPECT_EQ(user.formName(), "LoginForm");
    EXPECT_FALSE(db::exists("Cash", Sql("Amount = 1250000")));
}

TEST_F(Session, ADoubleClickOnADonorsTagIsJudgedAsACommand)
{
    db::insert("PersonTag", {{"PersonId", 301}, {"TagId", 1}});
    logInAsClerk();
    user.open("PersonDocForm", Id(301));
    user.press("F3");
    inProcesses(1, [](int) { db::execute(removal()); });
    auto& chips = user.widget<Chips>();
    QTest::mouseDClick(chips.viewport(), Qt::LeftButton, {}, chips.visualItemRect(chips.item(0)).center());
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("حساب کاربری شما حذف شده")));
    EXPECT_EQ(user.formName(), "LoginForm");
    EXPECT_TRUE(db::exists("PersonTag", Sql("PersonId = 301 AND TagId = 1")));
}

TEST_F(Session, AUserMovedOnAnotherComputerHasTheRightsOfHisNewGroup)
{
    const Sql moved("UPDATE Users SET GroupUserId = ? WHERE UserId = ?", accounting, clerk);
    const auto refusedInTheDialog = [this] {
        EXPECT_THAT(prompts.take(), ElementsAre(mentions("به «حسابداری» تغییر کرده است")));
        EXPECT_EQ(user.text("PriceEdit"), "1,250,000");
        EXPECT_FALSE(user.canTrigger("aSave"));
        user.press("Esc");
    };
    const auto refusedTheScreen = [this] {
        EXPECT_THAT(prompts.take(), ElementsAre("دسترسي به اين فرم بسته شده است"));
        EXPECT_EQ(user.formName(), "MainMenuForm");
        EXPECT_EQ(label("Label3"), "حسابداری");
        EXPECT_FALSE(command("ACashNew"));
    };
    meet(moved, refusedInTheDialog, refusedTheScreen);
}

TEST_F(Session, AUserRenamedOnAnotherComputerIsStampedAndShownByHisNewNameFromHisNextCommand)
{
    logInAsClerk();
    inProcesses(1, [](int) { db::execute(Sql("UPDATE Users SET Family = 'نوروزی' WHERE UserId = ?", clerk)); });
    command("RzToolButton1");
    EXPECT_THAT(prompts.take(), ElementsAre("اتصال به پایگاه داده دوباره برقرار شد."));
    EXPECT_EQ(label("UserLable"), "رضا  نوروزی");
    EXPECT_TRUE(TLib::UserInfo().startsWith("رضا نوروزی | clerk | UserId:7 |"));

    inProcesses(1, [](int) { db::execute("UPDATE GroupUser SET GroupName = 'مدیران' WHERE GroupUserId = 1"); });
    command("RzToolButton1");
    prompts.take();
    EXPECT_EQ(label("Label3"), "مدیران") << "his group renamed";
}

} // namespace
