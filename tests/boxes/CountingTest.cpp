#include "BoxOffice.h"
#include "boxes/records/CountingBatch.h"
#include "boxes/records/GholakPersonClass.h"
#include "boxes/screens/counting/ShomareshEdit.h"

namespace {

using Counting = BoxOffice;

TEST_F(Counting, TheDialogAddsThePartsUpAndNotesThemAsTyped)
{
    auto& form = user.open<TShomareshEditForm>({emptied});
    user.type("EskenasEdit", "3500000000");
    user.type("KhordEdit", "250000");
    user.focus("ZayeatEdit");
    user.press("Ctrl+A; Delete");
    EXPECT_EQ(user.text("AmountEdit"), "3,500,250,000");

    user.type("DateEdit", "14051006");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList{"DateEdit"});
    user.type("DateEdit", "14051004");
    user.trigger("aSave");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(form.result->ShomareshEditAmount, 3'500'250'000);
    EXPECT_EQ(form.result->ShomareshEditCmnt, " اسکناس:3,500,000,000,خرد:250,000,ضایعات:");
}

TEST_F(Counting, TheDeskCountsAgainOnlyAfterACountOfNothing)
{
    user.open("ShomareshForm");
    user.type("3");
    user.press("Enter");
    user.type("1");
    user.press("Enter");
    GridDriver(user).select(emptied);
    willCount("0");
    user.press("F1");
    EXPECT_EQ(money(emptied), "7|0|0|0");
    EXPECT_EQ(user.focused(), "GholakNoEdit");

    willCount("900000");
    user.press("F1");
    user.press("F1");
    EXPECT_EQ(money(emptied), "7|900000|900000|900000");
    EXPECT_EQ(prompts.take(), QStringList{"امکان ثبت مبلغ برای قبض انتخابی وجود ندارد"});

    user.press("Right");
    EXPECT_EQ(user.focused(), "RadifEdit");
    EXPECT_EQ(user.text("GholakNoEdit"), "");
}

TEST_F(Counting, ACountMadeElsewhereWhileTheDialogIsOpenStands)
{
    user.open("ShomareshForm");
    user.type("1");
    GridDriver(user).select(emptied);
    // In place of the first count, and then in place of the correction of a count of nothing.
    for (const Rials elsewhere : {0, 700'000}) {
        willCount("5", [=] { TGholakGhabz(emptied).Shomaresh(elsewhere, "1405/10/05", ""); });
        user.press("F1");
        EXPECT_EQ(money(emptied), QString("7|%1|%1|%1").arg(elsewhere));
        EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند"});
    }
}

TEST_F(Counting, TheDeskTakesABoxOnlyFromItsPresentHolder)
{
    user.open("ShomareshForm");
    user.type("1");
    user.onDialog("GholakDalilHazfForm", [this] { user.trigger("Save"); });
    user.trigger("aHazf");
    user.type("GholakNoEdit", "10");
    user.trigger("aHazf");
    EXPECT_EQ(prompts.take(), QStringList({"قلک از تحویل گیرنده گرفته شد!!!", "قلک تحویل گیرنده فعال ندارد."}));
    EXPECT_EQ(rows("SELECT GholakStateId FROM Gholak WHERE GholakNo IN (1, 10) ORDER BY GholakNo"),
              QStringList({"0", "2"}));

    user.type("GholakNoEdit", "2");
    user.onDialog("GholakDalilHazfForm", [this] {
        TGholakPerson::activeOf(212).remove({"1405/10/01"}); // on another computer
        user.trigger("Save");
    });
    user.trigger("aHazf");
    EXPECT_EQ(prompts.take(), QStringList{"قلک تحویل گیرنده فعال ندارد."});
}

TEST_F(Counting, ABatchGoesFromScanningToTheLedgers)
{
    user.open("GholakGroupListForm");
    user.trigger("aNew");
    user.choose("MamorCombo", demo::sampleAgent);
    user.type("GhabzIdEdit", QString::number(counted));
    user.press("Enter");
    EXPECT_TRUE(GridDriver(user, "Found")->isEmpty());
    user.press("Delete");
    for (const char* box : {"6", "8", "6"}) {
        user.type("GholakNoEdit", box);
        user.press("Enter; Up; Down; Enter; Enter");
    }
    user.trigger("aPrint");
    user.trigger("aFinalize");
    user.trigger("aDelete");
    EXPECT_EQ(prompts.take(),
              QStringList({"این قبض قبلا دراین دسته ثبت شده است", "وضعیت دسته هنوز قطعی نشده است و قابل چاپ نیست",
                           "عملیات با موفقیت انجام شد", BatchIsFinalText}));
    EXPECT_EQ(stored(issued)["MamorId"], demo::sampleAgent);
    user.trigger("aPrint");
    reports.takeOne().expectTexts({"ش دسته : 4", "اسکناس"});

    user.trigger("aReturn");
    user.trigger("aShomaresh");
    willCount("400000");
    user.press("F1");
    EXPECT_EQ(GridDriver(user)->current()["GholakGhabzId"], issued);
    EXPECT_EQ(money(printed), "3|NULL|NULL|NULL");

    user.trigger("aFinalize");
    user.trigger("aFinalize");
    EXPECT_EQ(prompts.take(), QStringList({"عملیات با موفقیت انجام شد", BatchIsFinalText}));
    EXPECT_EQ(money(printed), "7|400000|400000|400000");
    EXPECT_EQ(money(issued), "7|0|0|0");
}

TEST_F(Counting, ABatchSparesWhatWasCountedElsewhereAndNamesWhatItCannotCount)
{
    TGholakGhabz(emptied).Shomaresh(700'000, "1405/10/05", "");
    TGholakGhabz(emptiedToo).Return();
    TGholakGhabz(emptiedToo).Ebtal();
    user.open("GholakGroupShomareshForm", demo::sampleCountingBatch);
    user.trigger("aFinalize");
    EXPECT_EQ(money(emptied), "7|700000|700000|700000");
    const QStringList told = prompts.take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].endsWith('\n' + QString::number(emptiedToo)));
}

TEST_F(Counting, AFailureLeavesTheBatchToBeFinishedLater)
{
    expectDatabaseErrors();
    const CountingBatch batch(demo::sampleCountingBatch);
    std::vector<Id> refused;
    failStatement(8);
    EXPECT_EQ(batch.postCounts(refused), Outcome::Failed);
    EXPECT_EQ(prompts.take().back(), "خطا در انجام عملیات");
    EXPECT_EQ(batch.state(), CountingBatch::State::HandedOut);
    EXPECT_EQ(money(emptied), "3|NULL|NULL|NULL");
    EXPECT_TRUE(batch.postCounts(refused));
}

TEST_F(Counting, ANewBatchInheritsNothingFromADeletedOne)
{
    user.open("GholakGroupListForm");
    GridDriver(user).select(3);
    agree();
    user.trigger("aDelete");
    user.trigger("aNew");
    EXPECT_EQ(user.text("GholakGroupId"), "3");
    EXPECT_TRUE(GridDriver(user, "Details")->isEmpty());
}

} // namespace
