#include "BoxOffice.h"
#include "boxes/records/CountingBatch.h"
#include "db/Connection.h"

namespace {

class BatchFinish : public BoxOffice {
protected:
    BatchFinish()
    {
        for (const db::Row& detail : db::query(batch.details()))
            CountingBatch::note(detail.number("GholakGhabzId"), {.ShomareshEditAmount = 300'000});
    }

    Outcome post() const
    {
        std::vector<CountingBatch::Uncounted> refused;
        const Outcome outcome =
            batch.postCounts({CountingBatch::State::HandedOut, db::query(batch.details())}, refused);
        for (const auto& [receipt, why] : refused)
            ADD_FAILURE() << receipt << ' ' << why.toStdString();
        return outcome;
    }

    const CountingBatch batch{demo::sampleCountingBatch};
};

TEST_F(BatchFinish, ACountGoesToTheAgentWhomThePageShowedThoughTheBatchGaveTheBoxToAnother)
{
    constexpr Id otherEmptier = 3;
    ASSERT_TRUE(TGholakGhabz(emptied).Return());
    ASSERT_TRUE(TGholakGhabz(emptied).Enteghal(otherEmptier));
    EXPECT_TRUE(post());
    EXPECT_EQ(money(emptied), "7|300000|300000|300000");
    EXPECT_EQ(rows(Sql("SELECT MamorId FROM MamorAcc WHERE ID = ?", emptied)), QStringList{"3"});
}

TEST_F(BatchFinish, ABatchFinishedElsewhereWhileThisComputerCountedItsLastBoxSaysSo)
{
    bool finished = false;
    db::connection().beforeStatement = [&](const Sql& statement) {
        if (!finished && std::ranges::count(statement.values(), Value(emptiedToo)) > 0) {
            finished = true;
            db::update("GholakGroup", {{"GholakGroupStateId", CountingBatch::State::Counted}},
                       equals("GholakGroupId", batch.id()));
        }
    };
    EXPECT_EQ(post(), Outcome::Refused);
    db::connection().beforeStatement = nullptr;
    EXPECT_TRUE(finished);
    EXPECT_EQ(prompts.take(),
              QStringList{"رایانه دیگری همین الان این دسته قبض را قطعی کرد؛ هیچ قبضی دو بار شمارش نشد."});
}

} // namespace
