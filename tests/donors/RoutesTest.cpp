#include "donors/records/Routes.h"
#include "db/admin/Catalog.h"
#include "demo/Demo.h"
#include "donors/screens/streets/Street.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

struct Reference {
    QString table;
    QString column;
};

/// The columns outside `owner` whose names match, from the schema itself.
std::vector<Reference> referencesTo(const QString& owner, const QString& pattern)
{
    const QRegularExpression names(pattern, QRegularExpression::CaseInsensitiveOption);
    std::vector<Reference> found;
    for (const QString& table : db::tableNames(db::connection())) {
        if (table.compare(owner, Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& column : db::query(Sql("SELECT * FROM " + table + " LIMIT 1")).columns().filter(names))
            found.push_back({table, column});
    }
    return found;
}

class Routes : public UiTest {
protected:
    Routes() { demo::fill(); }

    void runOnTicked(const QString& action, const std::vector<Value>& streets)
    {
        GridDriver(user).tick(streets);
        user.trigger(action);
    }

    void pickStreet(Id street)
    {
        user.onDialog("StreetSelectForm", [this, street] {
            user.choose("Combo", street);
            user.trigger("aSelect");
        });
    }
};

TEST_F(Routes, AnAgentIsEnteredToggledAndDeleted)
{
    user.open("MamorForm");
    user.onDialog("MamorEditForm", [&] {
        user.type("MamorFamily", "نادر");
        user.tick("MGholak");
        user.trigger("ASave");
    });
    user.trigger("aNew");
    const Id agent = GridDriver(user)->currentKey();
    const Sql stored("SELECT MamorFamily, Active, MGhabz, MGholak FROM Mamor WHERE MamorId = ?", agent);
    EXPECT_EQ(rows(stored), QStringList{"نادر|1|0|1"});

    user.trigger("aChangeActive");
    EXPECT_EQ(rows(stored), QStringList{"نادر|0|0|1"});
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(rows(stored), QStringList{});

    expectDatabaseErrors();
    GridDriver(user).select(demo::sampleAgent);
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(user.info(), "امکان حذف وجود ندارد.");
}

TEST_F(Routes, AnAgentsEntryKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    const Sql stored("SELECT Mobile, Phone FROM Mamor WHERE MamorId = ?", demo::sampleAgent);
    user.open("MamorForm");
    GridDriver(user).select(demo::sampleAgent);
    user.onDialog("MamorEditForm", [&] {
        db::execute(Sql("UPDATE Mamor SET Mobile = '09120000011' WHERE MamorId = ?", demo::sampleAgent));
        user.type("Phone", "02100000012");
        user.trigger("ASave");
    });
    user.trigger("aEdit");
    EXPECT_EQ(rows(stored), QStringList{"09120000011|02100000012"});

    user.onDialog("MamorEditForm", [&] {
        db::execute(Sql("UPDATE Mamor SET Phone = '02100000013' WHERE MamorId = ?", demo::sampleAgent));
        user.type("Phone", "02100000014");
        user.trigger("ASave");
        EXPECT_EQ(user.formName(), "MamorEditForm");
        EXPECT_EQ(user.text("Phone"), "02100000014");
        user.press("Esc");
    });
    user.trigger("aEdit");
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«تلفن تماس»")));
    EXPECT_EQ(rows(stored), QStringList{"09120000011|02100000013"});
}

TEST_F(Routes, AnyColumnThatNamesAnAgentKeepsHimFromBeingDeleted)
{
    expectDatabaseErrors();
    db::insert("Mamor", {{"MamorId", 99}});
    const auto references = referencesTo("Mamor", "^Mamor(?!Acc|Paid)\\w*Id$");
    EXPECT_GE(references.size(), 26u);
    for (const auto& [table, column] : references) {
        const Transaction undone;
        ASSERT_GT(db::update(table, {{column, 99}}, allOf({})), 0) << table.toStdString();
        EXPECT_THROW(removeAgent(99), DatabaseError) << table.toStdString() << '.' << column.toStdString();
    }
}

TEST_F(Routes, AssigningAsksOnlyWhereThereIsAnAgent)
{
    db::execute("UPDATE Street SET MamorVosoolId = CASE WHEN StreetId > 2 THEN 2 END");
    user.open("MamorStreetListForm");
    user.trigger("aMamorVosool");
    EXPECT_TRUE(prompts.take().value(0).startsWith("هیچ خیابانی انتخاب نشده است"));

    for (const bool answer : {true, false, true})
        prompts.answer(answer);
    user.onDialog("MamorStreetSelectForm", [&] { GridDriver(user).doubleClick(demo::sampleAgent); });
    runOnTicked("aMamorVosool", {1, 2, 3, 4});
    EXPECT_EQ(rows("SELECT MamorVosoolId FROM Street WHERE StreetId <= 4 ORDER BY StreetId"),
              QStringList({"1", "1", "2", "1"}));
}

TEST_F(Routes, ABatchTellsOfAStreetThatIsGoneAndGoesOn)
{
    user.open("MamorStreetListForm");
    db::execute("DELETE FROM Street WHERE StreetId = 8");
    prompts.answer(true);
    runOnTicked("aInactive", {8, 1});
    EXPECT_EQ(prompts.take().last(), "خیابان انتخابی دیگر وجود ندارد.");
    EXPECT_FALSE(db::find("Street", "StreetId", 1).flag("Active"));
}

TEST_F(Routes, TheDifficultyLiesBetweenZeroAndTwo)
{
    user.open("MamorStreetListForm");
    GridDriver(user).tick({1});
    for (const char* typed : {"2.5", "x", "nan", "۰.۷۵"}) {
        prompts.answer(true);
        user.onDialog("AInputBoxForm", [&] {
            user.type(typed);
            user.press("Enter");
        });
        user.trigger("aDifficulty");
    }
    EXPECT_EQ(prompts.take().count("مقدار وارد شده صحیح نمی باشد"), 3);
    EXPECT_EQ(db::find("Street", "StreetId", 1).real("Difficulty"), 0.75);
}

TEST_F(Routes, AStreetIsAddedAndDeletedWithoutAQuestionUnlessInUse)
{
    user.open("MamorStreetListForm");
    user.trigger("aNew");
    user.type("تازه");
    user.trigger("aSave");
    const Sql added("SELECT Active FROM Street WHERE StreetName = 'تازه' AND Difficulty = 1");
    EXPECT_EQ(rows(added), QStringList{"1"});
    user.trigger("aDelete");
    EXPECT_EQ(rows(added), QStringList{});

    db::execute("INSERT INTO Street (StreetId, StreetName) VALUES (20, 'آب'), (21, 'یاس')");
    user.open("MamorStreetListForm");
    GridDriver(user).select(20);
    user.trigger("aDelete");
    EXPECT_EQ(GridDriver(user)->currentKey(), 21);

    expectDatabaseErrors();
    GridDriver(user).select(demo::sampleStreet);
    user.trigger("aDelete");
    EXPECT_TRUE(prompts.take().value(0).startsWith("حذف نشد\n"));
}

TEST_F(Routes, MergingStreetsLosesNoRowOfAnyTable)
{
    const auto references = referencesTo("Street", "^StreetId$");
    EXPECT_GE(references.size(), 7u);
    std::vector<qint64> sizes;
    for (const auto& [table, column] : references)
        sizes.push_back(db::update(table, {{column, 1}}, allOf({})));
    db::execute("UPDATE Street SET MamorVosoolId = 3, MamorTakhliehId = NULL WHERE StreetId = 2");

    user.open("MamorStreetListForm");
    GridDriver(user).select(1);
    prompts.answer(true);
    pickStreet(1);
    user.trigger("aMerge");
    EXPECT_EQ(prompts.take().last(), "یکسان سازی انجام نشد\nخیابان انتخابی با خیابان اصلی مشابه است");

    prompts.answer(true);
    prompts.answer(true);
    pickStreet(2);
    user.trigger("aMerge");
    EXPECT_EQ(prompts.take().last(), "یکسان سازی با موفقیت انجام شد");
    for (size_t i = 0; i < references.size(); ++i) {
        EXPECT_GT(sizes[i], 0);
        EXPECT_EQ(db::count(references[i].table, equals("StreetId", 2)), sizes[i]);
    }
    EXPECT_EQ(rows("SELECT StreetId, MamorVosoolId, MamorTakhliehId FROM Street WHERE StreetId <= 2"),
              QStringList{"2|3|1"});
}

TEST_F(Routes, TheStreetListSumsRunningSubscriptionsAndAsksBeforeAPick)
{
    db::execute("UPDATE Street SET MamorVosoolId = NULL WHERE StreetId > 2");
    db::execute("UPDATE Street SET Active = 0 WHERE StreetId = 2");
    db::execute("UPDATE Eshterak SET StreetId = 1, Amount = 1000, Hazf = CASE WHEN EshterakId <= 3 THEN 0 ELSE 1 END");
    user.open<TStreetForm>();
    EXPECT_EQ(GridDriver(user)->size(), 2);
    user.tick("ActiveCheck");
    EXPECT_EQ(GridDriver(user).column("SumAmount"), QStringList{"3,000"});
    user.trigger("aPrint");
    reports.takeOne().expectTexts({"ليست قبوض و ماموران وصول در هر خيابان", "3,000"});
    user.press("Esc");

    auto& picker = user.open<TStreetForm>({true});
    for (const bool agrees : {false, true}) {
        prompts.answer(agrees);
        GridDriver(user).doubleClick(2);
        EXPECT_EQ(picker.result, agrees ? std::optional<Id>(2) : std::nullopt);
    }
}

} // namespace
