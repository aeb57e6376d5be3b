#include "db/Edits.h"
#include "db/Connection.h"
#include "support/Fixtures.h"

namespace {

/// A form filled from a row, then saved after another computer has written to that row.
class Edits : public DatabaseTest {
protected:
    Edits()
    {
        db::connection().run("CREATE TABLE Thing (ThingId BIGINT PRIMARY KEY, A TEXT, B TEXT, State INTEGER, "
                             "Stamp TEXT)");
        db::insert("Thing", {{"ThingId", 1}, {"A", "a"}, {"B", "b"}, {"State", 1}, {"Stamp", ""}});
    }

    static inline const db::EditedRow thing{"Thing", "ThingId", 1};
    static inline const db::Columns shown{{"A", "a"}, {"B", "b"}};
    static inline const db::FieldNames names{{"A", "الف"}, {"State", "وضعیت"}};

    Outcome save(const db::Edit& edit)
    {
        return operation([&] { db::updateEdits(thing, edit, {{"Stamp", "ذخیره شد"}}); });
    }
    static QStringList stored() { return rows("SELECT A, B, State, Stamp FROM Thing"); }
};

TEST_F(Edits, WriteWhatTheFormChangedAndRefuseToUndoAnotherComputersChange)
{
    struct Case {
        const char* what;
        db::Columns meanwhile;
        db::Edit edit;
        const char* stored;
        const char* refusal = nullptr;
    };
    const std::vector<Case> cases = {
        {"both changed a field alike", {{"A", "x"}}, {shown, {{"A", "x"}, {"B", "b"}}, names}, "x|b|1|"},
        {"each changed another field", {{"A", "x"}}, {shown, {{"A", "a"}, {"B", "y"}}, names}, "x|y|1|ذخیره شد"},
        {"both changed a field, to different values",
         {{"A", "x"}},
         {shown, {{"A", "z"}, {"B", "y"}}, names},
         "x|b|1|",
         "«الف»"},
        {"a field that was not shown counts as changed", {{"A", "x"}}, {{}, {{"A", "z"}}, names}, "z|b|1|ذخیره شد"},
        {"what the form relied on changed, and it writes",
         {{"State", 2}},
         {shown, {{"A", "z"}}, names, {{"State", 1}}},
         "a|b|2|",
         "«وضعیت»"},
        {"what the form relied on changed, and it writes nothing",
         {{"State", 2}},
         {shown, {{"A", "a"}}, names, {{"State", 1}}},
         "a|b|2|"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        db::update("Thing", db::Columns{{"A", "a"}, {"B", "b"}, {"State", 1}, {"Stamp", ""}}, Sql("ThingId = 1"));
        db::update("Thing", each.meanwhile, Sql("ThingId = 1"));
        EXPECT_EQ(save(each.edit), each.refusal ? Outcome::Refused : Outcome::Done);
        EXPECT_EQ(stored(), QStringList{each.stored});
        const QStringList told = prompts.take();
        if (each.refusal)
            EXPECT_THAT(told, testing::ElementsAre(containing(each.refusal)));
        else
            EXPECT_EQ(told, QStringList());
    }
}

TEST_F(Edits, DerivedValuesAreWrittenOnlyWhereTheRowDiffers)
{
    const db::Row row = db::find("Thing", "ThingId", 1);
    EXPECT_EQ(db::unlike(row, {{"A", "a"}, {"B", "y"}, {"State", 1}}), (db::Columns{{"B", "y"}}));
    EXPECT_EQ(db::valuesIn(row, {{"A", "z"}, {"Missing", "z"}}), (db::Columns{{"A", "a"}}));
}

} // namespace
