#include "demo/Demo.h"
#include "donors/screens/reminders/YadAvariEdit.h"
#include "frame/screens/users/Login.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

class Reminders : public UiTest {
protected:
    Reminders() { demo::fill(); }

    static QStringList pending() { return rows("SELECT YadAvariId FROM YadAvari WHERE Active = 1 ORDER BY 1"); }
};

TEST_F(Reminders, ANewOneNeedsATypeAndMayBeForEverybody)
{
    auto& form = user.open<TYadAvariEditForm>({AccType::Gholak, demo::sampleBox, 101});
    user.trigger("aSave");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات ورودی اشکال دارد اشکالات با رنگ قرمز مشخص شده اند"});

    user.choose("YadAvariTypeId", 2);
    user.choose("UserId", "همه کاربران");
    user.trigger("aSave");
    EXPECT_TRUE(form.isAccepted());
    EXPECT_EQ(rows("SELECT Date, AccTypeId, RefId, PersonId, UserId, Active FROM YadAvari WHERE YadAvariId = 5"),
              QStringList{"1405/10/05|2|111|101|NULL|1"});
}

TEST_F(Reminders, LoginShowsTheUsersOwnAndEverybodysAndOnlyNoEndsOne)
{
    db::execute("INSERT INTO YadAvari (YadAvariId, PersonId, Date) VALUES (5, 101, '1499/01/01'), (6, NULL, '')");
    user.onDialog("LongMessageForm", [&] {
        const QString text = user.text("MessageMemo");
        EXPECT_TRUE(text.contains("کد دهشمند : 101\n") && text.contains("توضیحات : دعوت به جشن نیکوکاری\n"));
        user.trigger("aYes");
    });
    user.onDialog("LongMessageForm", [&] { user.trigger("aNo"); });
    user.onDialog("LongMessageForm", [&] { user.press("Esc"); });
    AfterLogin::runAll();
    EXPECT_EQ(pending(), QStringList({"1", "3", "5", "6"}));
}

TEST_F(Reminders, AreFilteredAndDeclaredDoneOrPending)
{
    user.open("YadAvariOperationForm");
    GridDriver list(user);
    EXPECT_EQ(user.info(), "");
    user.tick("UserCheck");
    user.choose("UserCombo", 1);
    user.press("Ctrl+S");
    EXPECT_EQ(list.column("YadAvariId"), QStringList({"1", "4"}));

    for (const auto& [action, reminder] : {std::pair{"aFinished", 1}, std::pair{"aProgress", 4}}) {
        list.tick({reminder});
        prompts.answer(true);
        user.trigger(action);
        EXPECT_EQ(prompts.take().last(), "تغییر وضعیت انجام شد");
    }
    EXPECT_EQ(pending(), QStringList({"2", "3", "4"}));

    user.choose("UserCombo", 3);
    user.press("Ctrl+S");
    EXPECT_EQ(user.info(), "هیچ مورد منطبقی یافت نشد");
    user.tick("UserCheck", false);
    user.press("Ctrl+S");
    EXPECT_EQ(user.info(), "");
}

} // namespace
