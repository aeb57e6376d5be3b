#include "boxes/screens/inventory/GholakNew.h"
#include "boxes/screens/pickers/GholakSearch.h"
#include "boxes/screens/pickers/GholakStreet.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

using BoxInventory = UiTest;

TEST_F(BoxInventory, TypeKeysHaveTwoDigitsFromTheStart)
{
    user.open("GholakTypeForm");
    user.press("Ctrl+N");
    user.type("GholakTypeName", "سفال");
    user.choose("YekbarMasraf", 1);
    user.press("Ctrl+S");
    EXPECT_EQ(GridDriver(user).lines(), QStringList{"11|سفال|یکبار مصرف|فعال"});
}

TEST_F(BoxInventory, ARangePassesOverTheNumbersThatItsTypeHas)
{
    demo::fill();
    auto& form = user.open<TGholakNewForm>();
    user.choose("GholakTypeId", 11);
    user.type("GholakNo", "13");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList{"قلکی با این نوع و شماره وجود دارد"});
    ASSERT_TRUE(form.isOpen());

    user.tick("GroupCheck");
    EXPECT_EQ(user.text("GholakNo"), "14");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"ToGholakNo"});

    user.type("GholakNo", "13");
    user.type("ToGholakNo", "15");
    user.type("Cmnt", "نو");
    const QString type = user.text("GholakTypeId");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList{"قلکی از نوع " + type + " با شماره 13 وجود دارد"});
    EXPECT_EQ(rows("SELECT GholakId, GholakStateId FROM Gholak WHERE Cmnt = 'نو' ORDER BY 1"),
              QStringList({"1411|0", "1511|0"}));
    EXPECT_FALSE(form.isOpen());
}

TEST_F(BoxInventory, TheListEditsCommentsAndDeletesOnlyBoxesWithoutAHistory)
{
    demo::fill();
    user.open("GholakListForm");
    GridDriver list(user);
    user.type("SearchEdit", "1");
    user.press("Enter");
    ASSERT_EQ(list.column("GholakId"), QStringList{"111"});

    user.onDialog("GholakNewForm", [&] {
        user.type("Cmnt", "بدون قفل");
        user.press("Ctrl+S");
    });
    user.trigger("aEdit");
    EXPECT_EQ(list.column("Cmnt"), QStringList{"بدون قفل"});
    EXPECT_EQ(list.column("GholakStateName"), QStringList{"تحویل شده"});

    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(prompts.take().last(), "قلک مورد نظر دارای سابقه می باشد و حذف آن امکان پذیر نیست");

    db::insert("Gholak", {{"GholakId", 9911}, {"GholakNo", 99}, {"GholakTypeId", 11}, {"GholakStateId", 0}});
    user.type("SearchEdit", "99");
    user.press("Enter");
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(rows("SELECT GholakId FROM Gholak WHERE GholakId IN (111, 9911)"), QStringList{"111"});
}

TEST_F(BoxInventory, AnOlderFormKeepsTheCommentThatAnotherComputerWroteAndRefusesToUndoIt)
{
    demo::fill();
    const struct {
        QString theirs, mine; ///< An empty one of mine leaves the comment as the form showed it.
        QStringList told;
        QString kept;
    } cases[] = {
        {"بدون قفل", {}, {}, "بدون قفل"},
        {"ترک دارد",
         "نو",
         {"کاربر دیگری پس از باز شدن این فرم «شرح» را تغییر داده است و چیزی ذخیره نشد.\nفرم را ببندید و دوباره باز "
          "کنید تا تغییر او را ببینید."},
         "ترک دارد"},
    };
    for (const auto& [theirs, mine, told, kept] : cases) {
        auto& form = user.open<TGholakNewForm>({111});
        inProcesses(1, [&](int) { db::update("Gholak", {{"Cmnt", theirs}}, "GholakId = 111"); });
        if (!mine.isEmpty())
            user.type("Cmnt", mine);
        user.press("Ctrl+S");
        EXPECT_EQ(prompts.take(), told);
        EXPECT_EQ(db::find("Gholak", "GholakId", 111).text("Cmnt"), kept);
        EXPECT_EQ(form.isOpen(), !told.isEmpty());
        if (form.isOpen())
            form.close();
    }
}

TEST_F(BoxInventory, TheListNamesABoxWithTwoHoldersAndLeaves)
{
    demo::fill();
    db::insertAtBranch("GholakPerson", "GholakPersonId", {{"GholakId", demo::sampleBox}, {"PersonId", 201}});
    user.open("GholakListForm");
    const QStringList told = prompts.take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(" به شماره 1 بیش از یک تحویل گیرنده فعال دارد"));
    EXPECT_EQ(user.formName(), "MainMenuForm");
}

TEST_F(BoxInventory, TheSearchListsDonorsWithoutABoxButPicksOnlyABox)
{
    demo::fill();
    auto& form = user.open<TGholakSearchForm>({true});
    GridDriver list(user);
    EXPECT_TRUE(list->isEmpty());

    for (const auto& [donor, state] : {std::pair{"201", ""}, {"1701", "غیرفعال"}, {"101", "فعال"}}) {
        user.type("PersonIdEdit", donor);
        user.press("Enter");
        EXPECT_EQ(list.column("HazfStr"), QStringList{state});
        EXPECT_EQ(user.canTrigger("aSelect"), *state != 0);
    }
    user.trigger("aSelect");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(form.result->GholakSearchGholakNo, 1);
    EXPECT_EQ(form.result->GholakSearchTypeId, 11);
    EXPECT_EQ(form.result->GholakSearchStreetId, demo::sampleStreet);
}

TEST_F(BoxInventory, AStreetThatIsClosedLeavesTheListOfOpenOnes)
{
    demo::fill();
    user.open<TGholakStreetForm>();
    GridDriver list(user);
    EXPECT_EQ(list->footerText("SumGholak"), "9");
    user.tick("ActiveCheck");
    list.select(demo::sampleStreet);
    user.trigger("aChangeState");
    EXPECT_EQ(prompts.take(), QStringList{"تغییر وضعیت انجام شد"});
    EXPECT_FALSE(list->locate(demo::sampleStreet));
}

} // namespace
