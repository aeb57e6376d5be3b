#include "BoxOffice.h"
#include "boxes/records/CountingBatch.h"
#include "boxes/records/GholakPersonClass.h"
#include "boxes/screens/counting/ShomareshEdit.h"
#include "core/VRVar.h"
#include "db/Connection.h"

namespace {

/// What a loser of a race to finalise a batch is told.
constexpr auto finishedElsewhere = "رایانه دیگری همین الان این دسته قبض را قطعی کرد؛ هیچ قبضی دو بار شمارش نشد.";

/// Keeps the kind of each message shown while it lives.
class KindsOfMessages : public Prompts {
public:
    KindsOfMessages() : usual(install(this)) {}
    ~KindsOfMessages() override { install(usual); }

    bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override
    {
        shown.push_back(type);
        return usual->message(text, type, buttons);
    }

    std::vector<VRMsgType> shown;

private:
    Prompts* usual;
};

class Counting : public BoxOffice {
protected:
    /// With the donor told of each count.
    Counting()
    {
        DirectSMSAutoSend = false;
        db::execute("UPDATE SMSAuto SET Active = 1 WHERE Name = 'GholakGhabzAmount'");
    }

    static qint64 told(Id receipt) { return db::count("SMSSend", equals("ObjectId", receipt)); }
    /// What the sample batch's receipts hold, and how often their donors were told.
    static QStringList countsOfTheBatch()
    {
        QStringList counts;
        for (const Id receipt : {emptied, emptiedToo})
            counts << money(receipt) << QString::number(told(receipt));
        return counts;
    }
};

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

TEST_F(Counting, ABatchThatBrokeOffSaysWhatIsLeftAndPostingAgainTellsEachDonorOnce)
{
    expectDatabaseErrors();
    const CountingBatch batch(demo::sampleCountingBatch);
    db::insertNumbered("GholakGroupDetails", "GholakGroupDetailsId",
                       {{"GholakGroupId", batch.id()}, {"GholakGhabzId", printed}, {"MamorId", demo::sampleAgent}});
    const db::Table details = db::query(batch.details());
    ASSERT_EQ(details.size(), 3);
    for (const db::Row& detail : details)
        CountingBatch::note(detail.number("GholakGhabzId"), {.ShomareshEditAmount = 500'000});
    const Id atTheDesk = details[0].number("GholakGhabzId");
    const Id breaking = details[2].number("GholakGhabzId");
    TGholakGhabz(atTheDesk).Shomaresh(500'000, "1405/10/04", "");

    db::connection().beforeStatement = [breaking](const Sql& statement) {
        if (std::ranges::count(statement.values(), Value(breaking)) > 0)
            throw DatabaseError(DatabaseError::Kind::Other, "Failed on purpose");
    };
    std::vector<CountingBatch::Uncounted> refused;
    EXPECT_EQ(batch.postCounts({CountingBatch::State::HandedOut, details}, refused), Outcome::Failed);
    db::connection().beforeStatement = nullptr;
    QStringList left;
    for (const db::Row& detail : details)
        if (detail.index() >= 2)
            left << detail.text("GholakGhabzId");
    EXPECT_THAT(prompts.take(),
                testing::ElementsAre(
                    QString("مبلغ 2 قبض از %1 قبض دسته ثبت شد. این قبوض هنوز ثبت نشده اند :\n").arg(details.size()) +
                    left.join("، ") + "\nذخيره اطلاعات امکان پذير نيست.\nبا قطعی کردن دوباره دسته، بقیه ثبت می شوند."));
    EXPECT_EQ(batch.state(), CountingBatch::State::HandedOut);
    EXPECT_EQ(money(breaking), "2|NULL|NULL|NULL");

    EXPECT_TRUE(batch.postCounts({CountingBatch::State::HandedOut, details}, refused));
    for (const db::Row& detail : details) {
        const Id receipt = detail.number("GholakGhabzId");
        EXPECT_EQ(money(receipt), "7|500000|500000|500000");
        EXPECT_EQ(told(receipt), 1) << receipt;
    }
    EXPECT_EQ(stored(atTheDesk)["ShomareshDate"], "1405/10/04");
}

TEST_F(Counting, ACountCorrectedToTheSameAmountTellsTheDonorNothingMore)
{
    ASSERT_TRUE(TGholakGhabz(emptied).Shomaresh(0, "1405/10/04", ""));
    ASSERT_EQ(told(emptied), 1);
    EXPECT_TRUE(TGholakGhabz(emptied).Shomaresh(0, "1405/10/05", "دوباره"));
    EXPECT_EQ(told(emptied), 1);
    EXPECT_EQ(stored(emptied)["Cmnt"], "دوباره");
    EXPECT_TRUE(TGholakGhabz(emptied).Shomaresh(800'000, "1405/10/05", ""));
    EXPECT_EQ(told(emptied), 2);
}

TEST_F(Counting, ABatchFinishedOnFourComputersAtOnceCountsAndTellsEachBoxOnce)
{
    const CountingBatch batch(demo::sampleCountingBatch);
    const db::Table details = db::query(batch.details());
    for (const db::Row& detail : details)
        CountingBatch::note(detail.number("GholakGhabzId"), {.ShomareshEditAmount = 300'000});
    inProcesses(4, [&](int) {
        const KindsOfMessages kinds;
        std::vector<CountingBatch::Uncounted> refused;
        // The winner says nothing here, since its page tells of the success; each loser is told just what happened.
        if (!batch.postCounts({CountingBatch::State::HandedOut, details}, refused)) {
            EXPECT_EQ(prompts.take(), QStringList{finishedElsewhere});
        }
        EXPECT_THAT(prompts.take(), testing::IsEmpty());
        EXPECT_THAT(kinds.shown, testing::Each(VRMsgType::Information));
        EXPECT_TRUE(refused.empty());
    });
    EXPECT_EQ(batch.state(), CountingBatch::State::Counted);
    for (const db::Row& detail : details) {
        const Id receipt = detail.number("GholakGhabzId");
        EXPECT_EQ(money(receipt), "7|300000|300000|300000");
        EXPECT_EQ(db::count("PersonAcc", equals("ID", receipt)), 1);
        EXPECT_EQ(told(receipt), 1) << receipt;
    }
}

TEST_F(Counting, AComputerThatFinalisesABatchJustFinalisedElsewhereSaysSoPlainly)
{
    user.open("GholakGroupShomareshForm", demo::sampleCountingBatch);
    inProcesses(1, [](int) {
        std::vector<CountingBatch::Uncounted> refused;
        const CountingBatch batch(demo::sampleCountingBatch);
        EXPECT_TRUE(batch.postCounts({CountingBatch::State::HandedOut, db::query(batch.details())}, refused));
    });
    const QStringList counted = countsOfTheBatch();
    {
        const KindsOfMessages kinds;
        user.trigger("aFinalize");
        EXPECT_EQ(prompts.take(), QStringList{finishedElsewhere});
        EXPECT_THAT(kinds.shown, testing::ElementsAre(VRMsgType::Information));
    }
    EXPECT_EQ(countsOfTheBatch(), counted);
    // Now that the page shows it final, it is final.
    user.trigger("aFinalize");
    EXPECT_EQ(prompts.take(), QStringList{BatchIsFinalText});
}

TEST_F(Counting, AReceiptGivenToAnotherAgentSinceItWasListedIsNotCounted)
{
    constexpr Id otherEmptier = 3;
    const QString refusal = QString("قبض %1 در این میان به مامور سعید توکلی منتقل شده است و شمارش نشد.").arg(printed);
    const TGholakGhabz listed(printed);
    inProcesses(1, [=](int) { EXPECT_TRUE(TGholakGhabz(printed).Enteghal(otherEmptier)); });
    EXPECT_EQ(listed.Shomaresh(500'000, "1405/10/05", ""), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{refusal});
    EXPECT_EQ(money(printed), "2|NULL|NULL|NULL");

    // The batch: another computer takes a receipt back from the agent who emptied it, and gives it to another.
    user.open("GholakGroupShomareshForm", demo::sampleCountingBatch);
    inProcesses(1, [=](int) {
        EXPECT_TRUE(TGholakGhabz(emptied).Return());
        EXPECT_TRUE(TGholakGhabz(emptied).Enteghal(otherEmptier));
    });
    user.trigger("aFinalize");
    EXPECT_EQ(prompts.take(), QStringList{"دسته قطعی شد، اما:\n" + QString(refusal).replace(QString::number(printed),
                                                                                            QString::number(emptied))});
    EXPECT_EQ(money(emptied), "2|NULL|NULL|NULL");
    EXPECT_EQ(stored(emptiedToo)["GholakGhabzStateId"], GholakGhabzState::Counted);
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
