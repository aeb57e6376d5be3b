#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"
#include "ui/Overlays.h"
#include "ui/patterns/FolderForm.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/Pickers.h"
#include "ui/patterns/TreeEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

const TreeTable groups{"Groups", "GroupId", "GroupName", "گروه ها"};
const GridSpec groupGrid{.columns = {col::number("GroupId", "شماره"), col::text("GroupName", "نام")}};

class PatternsTest : public UiTest {
protected:
    PatternsTest()
    {
        db::execute("INSERT INTO Groups (GroupId, GroupName, ParentId, SortId) VALUES "
                    "(1, 'A', 0, 2), (2, 'B', 1, 1), (3, 'C', 2, 1), (4, 'D', 0, 1)");
    }
};

TEST_F(PatternsTest, TheTreeEditorKeepsEveryNodeOnTheRoot)
{
    expectDatabaseErrors();
    user.open(std::make_unique<TreeEditorForm>(TreeEditorSpec{.tree = groups, .nameCaption = "نام گروه"}));
    EXPECT_FALSE(user.canTrigger("aDelete"));
    user.press("Ctrl+N");
    user.type("E");
    user.press("Ctrl+S");

    user.widget<TreeView>().locate(2);
    user.press("Ctrl+E");
    QStringList parents;
    for (const Choice& choice : dynamic_cast<ComboField&>(user.field("ParentId")).choices())
        parents << choice.text;
    EXPECT_EQ(parents, QStringList({"0: بدون والد", "4: D", "1: A", "5: E"}));
    user.choose("ParentId", 4);
    user.press("Ctrl+S");

    prompts.answer(true);
    user.press("Ctrl+Del");
    prompts.take();
    EXPECT_EQ(user.info(), "امکان حذف وجود ندارد.");
    EXPECT_EQ(rows("SELECT GroupName, ParentId, SortId FROM Groups ORDER BY GroupId"),
              QStringList({"A|0|2", "B|4|1", "C|2|1", "D|0|1", "E|0|3"}));
}

TEST_F(PatternsTest, ACheckTreeLinksAncestorsAndUnlinksDescendants)
{
    db::insert("Person", {{"PersonId", 101}});
    Form& form = user.open(std::make_unique<Form>("درخت"));
    CheckTree tree(&form, groups, {"PersonGroup"});
    tree.load(101);
    tree.toggle(3);
    tree.toggle(0);
    EXPECT_EQ(rows("SELECT GroupId FROM PersonGroup ORDER BY 1"), QStringList({"1", "2", "3"}));
    tree.toggle(2);
    EXPECT_EQ(rows("SELECT GroupId FROM PersonGroup"), QStringList{"1"});
    EXPECT_FALSE(tree.isTicked(3));
}

TEST_F(PatternsTest, PickersAnswerTheChosenKeyAndNothingFromAnEmptyList)
{
    struct Search : GridPicker {
        Search() : GridPicker({.caption = "جستجو", .grid = groupGrid}) { layOut(); }
        Sql statement(const QString& text) const override
        {
            return Sql("SELECT * FROM Groups WHERE ? ORDER BY GroupId", contains("GroupName", text));
        }
    };
    auto& search = user.open<Search>();
    user.type("x");
    EXPECT_FALSE(user.canTrigger("aSelect"));
    user.type("SearchEdit", "c");
    user.press("Down; Enter");
    EXPECT_EQ(search.result, 3);

    struct Combo : ComboPicker {
        Combo() : ComboPicker({"گروه", "گروه :", groups.choices(), 2}) {}
    };
    auto& combo = user.open<Combo>();
    EXPECT_EQ(user.text("Combo"), "2: |B");
    user.press("Delete; Enter");
    EXPECT_FALSE(combo.result);
    user.choose("Combo", 4);
    user.press("Enter");
    EXPECT_EQ(combo.result, 4);
}

TEST_F(PatternsTest, AListSearchesOnEnterAndIsReadAgainAfterARowAction)
{
    struct List : ListForm {
        List() : ListForm({.caption = "لیست", .grid = groupGrid, .search = {"aSearch", "جستجو"}})
        {
            filters.equal("Parent", "والد :", "ParentId");
            Action& rename = rowAction({"aRename", "تغییر نام"}, [](const db::Row& row) {
                db::update("Groups", {{"GroupName", "Z"}}, equals("GroupId", row["GroupId"]));
            });
            grid.onEnter(rename);
            layOut({rename});
        }
        Sql statement(const Sql& where) const override { return Sql("SELECT * FROM Groups WHERE ? ORDER BY 1", where); }
    };
    user.open<List>();
    GridDriver list(user);
    user.type("ParentEdit", "0");
    user.press("Enter");
    list.doubleClick(4);
    EXPECT_EQ(list.lines(), QStringList({"1|A", "4|Z"}));
}

/// Pasted as long as a box takes, a search is refused plainly by a picker and by a list's filter; a list whose read
/// fails says so, and not that something could not be saved.
TEST_F(PatternsTest, ASearchAsLongAsABoxTakesIsRefusedPlainlyAndAFailedReadIsNoFailedSave)
{
    struct Search : GridPicker {
        Search() : GridPicker({.caption = "جستجو", .grid = groupGrid}) { layOut(); }
        Sql statement(const QString& text) const override
        {
            return Sql("SELECT * FROM Groups WHERE ? ORDER BY GroupId", startsWith("GroupName", text));
        }
    };
    struct List : ListForm {
        explicit List(QString order)
            : ListForm({.caption = "لیست", .grid = groupGrid, .search = {"aSearch", "جستجو"}}), order(std::move(order))
        {
            filters.contains("Name", "نام :", {"GroupName"});
            layOut({});
        }
        Sql statement(const Sql& where) const override
        {
            return Sql("SELECT * FROM Groups WHERE ? ORDER BY", where) + Sql(order);
        }
        QString order;
    };
    const QString refused = QString("متن جستجو بیش از %1 حرف است؛ بخشی از آن را جستجو کنید.").arg(longestSearch);
    QGuiApplication::clipboard()->setText(QString("ك%").repeated(20000).left(32767));
    user.open<Search>();
    user.press("Ctrl+V; Enter");
    user.open(std::make_unique<List>("1"));
    user.focus("NameEdit");
    user.press("Ctrl+V; Enter");
    EXPECT_EQ(prompts.take(), QStringList({refused, refused}));
    EXPECT_EQ(GridDriver(user).lines().size(), 4);

    expectDatabaseErrors();
    user.open(std::make_unique<List>(""));
    user.press("Enter");
    EXPECT_THAT(prompts.take(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("اطلاعات از پایگاه داده خوانده نشد.")));
}

TEST_F(PatternsTest, AFolderStepsThroughItsTableAndActsOnlyOnAShownRecord)
{
    struct Folder : FolderForm {
        Folder()
            : FolderForm({.caption = "پرونده", .numberCaption = "شماره :", .record = {"Groups", "GroupId"}, .first = 2})
        {
            tabs.add({{"F1 اطلاعات", name}, {"F2 زیرگروه ها", children, [this] { loadChildren(); }}});
            layOut({}, {recordAction({"aTouch", "ثبت"}, [] {})});
        }
        db::Row read(Id key) override { return db::find("Groups", "GroupId", key); }
        void display() override { fields().load(record()); }
        void loadChildren() { children.load(Sql("SELECT * FROM Groups WHERE ParentId = ?", recordId())); }

        TextField name{this, "GroupName", "نام :"};
        Grid children{this, groupGrid};
    };
    auto& folder = user.open<Folder>();
    EXPECT_EQ(user.text("GroupName"), "B");
    EXPECT_TRUE(folder.children.isEmpty());
    user.press("F2");
    EXPECT_EQ(folder.children.currentKey(), 3);
    user.focus("NumberEdit");
    user.press("Home");
    EXPECT_EQ(folder.children.currentKey(), 2);
    user.press("End; Right");
    EXPECT_EQ(user.text("NumberEdit"), "5");
    EXPECT_EQ(folder.recordId(), 0);
    EXPECT_FALSE(user.canTrigger("aTouch"));
}

} // namespace

TEST_F(PatternsTest, AProgressBarMovedAtEveryRowShowsItsEndsAndAPlaceOnlyEveryFewTensOfMilliseconds)
{
    ui::ProgressBar bar;
    QElapsedTimer clock;
    clock.start();
    int showings = 0;
    for (int done = 0; done <= 5000; ++done)
        showings += bar.moveTo(done, 5000);
    EXPECT_LE(showings, 2 + clock.elapsed() / 40);
    EXPECT_EQ(bar.value(), bar.maximum());

    EXPECT_TRUE(bar.moveTo(0, 5000));
    EXPECT_EQ(bar.value(), bar.minimum());
    QTest::qWait(50);
    EXPECT_TRUE(bar.moveTo(2500, 5000));
    EXPECT_EQ(bar.value(), (bar.minimum() + bar.maximum()) / 2);
}
