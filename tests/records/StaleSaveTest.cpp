#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakPersonClass.h"
#include "donors/records/PersonClass.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "subscriptions/records/EshterakClass.h"

using testing::ElementsAre;

namespace {

using StaleSave = RecordsTest;

constexpr Id subscription = 1, box = 111;

/// A record, the table and key behind it, and two of its columns: one that another computer changes after the record
/// was loaded, and another that it leaves alone.
struct Kept {
    const char* name;
    std::function<std::shared_ptr<WriteThroughRecord>()> open;
    QString table;
    QString key;
    Id id;
    QString theirs;
    Value theirValue;
    Value ourValue;
    QString other;
    Value otherValue;
    QString named; ///< How the refusal calls the field that both changed.
};

template <class Record>
std::function<std::shared_ptr<WriteThroughRecord>()> opening(std::function<Record()> make)
{
    return [make] { return std::make_shared<Record>(make()); };
}

std::vector<Kept> keptRecords(Id placement)
{
    return {
        {"donor", opening<TPerson>([] { return TPerson(101); }), "Person", "PersonId", 101, "Family", "نوروز", "بهار",
         "Job", "معلم", "«نام خانوادگي دهشمند»"},
        {"subscription", opening<TEshterak>([] { return TEshterak(subscription); }), "Eshterak", "EshterakId",
         subscription, "Comment", "درب دوم", "طبقه سوم", "Phone", "222", "«توضيحات»"},
        {"sacrifice subscription", opening<TZebhEshterak>([] { return TZebhEshterak(1); }), "ZebhEshterak",
         "ZebhEshterakId", 1, "ZebhPrice", 6'000'000, 7'000'000, "Cmnt", "صبح", "«مبلغ ذبح»"},
        {"box", opening<TGholak>([] { return TGholak(box); }), "Gholak", "GholakId", box, "GholakStateId",
         int(GholakState::Retired), int(GholakState::NotPlaced), "GholakTypeID", singleUseBoxType, "«یک فیلد»"},
        {"placement", opening<TGholakPerson>([placement] { return TGholakPerson::byKey(placement); }), "GholakPerson",
         "GholakPersonId", placement, "Comment", "درب دوم", "طبقه سوم", "Tahvilgirandeh", "علی", "«توضيحات»"},
    };
}

TEST_F(StaleSave, AnOlderRecordRefusesToUndoAnotherComputersChangeAndStillWritesAnotherField)
{
    addSubscription(subscription, donor);
    db::insert("ZebhEshterak", {{"ZebhEshterakId", 1}, {"PersonId", donor}, {"ZebhPrice", 5'000'000}});
    db::insert("GholakType", {{"GholakTypeId", singleUseBoxType}, {"YekbarMasraf", true}});
    const Id placement = placeBox(box, donor);

    for (const Kept& record : keptRecords(placement)) {
        SCOPED_TRACE(record.name);
        const Sql stored(
            QString("SELECT %1, %2 FROM %3 WHERE %4 = ?").arg(record.theirs, record.other, record.table, record.key),
            record.id);
        const auto older = record.open();
        const Value loaded = (*older)[record.theirs];
        const QString untouched = rows(stored).value(0).section('|', 1);
        inProcesses(1, [&](int) { ASSERT_TRUE(record.open()->set(record.theirs, record.theirValue)); });
        const QString theirs = record.theirValue.text() + '|';

        EXPECT_EQ(older->set({{record.other, record.otherValue}, {record.theirs, record.ourValue}}), Outcome::Refused);
        EXPECT_THAT(prompts.take(), ElementsAre(containing(record.named)));
        EXPECT_EQ(rows(stored), QStringList{theirs + untouched});

        EXPECT_TRUE(older->set({{record.theirs, loaded}, {record.other, record.otherValue}}));
        EXPECT_EQ(rows(stored), QStringList{theirs + record.otherValue.text()});
        EXPECT_THAT(prompts.take(), testing::IsEmpty());
    }
}

TEST_F(StaleSave, AnOlderChangeOfTermsKeepsTheAmountThatAnotherComputerSetAndRefusesToUndoIt)
{
    addSubscription(subscription, donor);
    TEshterak older(subscription);
    inProcesses(1, [&](int) { ASSERT_TRUE(TEshterak(subscription).setTerms(300'000, 1)); });
    const Sql terms = "SELECT Amount, GhabzTypeId FROM Eshterak";
    const Sql credits = "SELECT OldAmount, NewAmount, OldGhabzTypeId, NewGhabzTypeId FROM EshterakChange";

    EXPECT_EQ(older.EditFieldAmountOrEshterakType(400'000, 1, agent), Outcome::Refused);
    EXPECT_THAT(prompts.take(), ElementsAre(containing("«قیمت»")));
    EXPECT_EQ(rows(terms), QStringList{"300000|1"});
    EXPECT_THAT(rows(credits), testing::IsEmpty());

    EXPECT_TRUE(older.EditFieldAmountOrEshterakType(250'000, 3, agent));
    EXPECT_EQ(rows(terms), QStringList{"300000|3"});
    EXPECT_EQ(rows(credits), QStringList{"300000|300000|1|3"});
}

} // namespace
