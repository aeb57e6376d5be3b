#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

constexpr Id box = 10111;
constexpr Id neighbour = 10211;
constexpr Id receipt = 1405'10'00010111'0;
constexpr Id neighbourReceipt = 1405'10'00010211'0;
constexpr Id agent = 50;
constexpr Id street = 50;

/// Follows two new boxes through the screens, on the route of an agent who has nothing else to do.
class BoxLife : public UiTest {
protected:
    BoxLife()
    {
        demo::fill();
        db::insert(
            "Mamor",
            {{"MamorId", agent}, {"MamorName", "نیما"}, {"MamorFamily", "نوری"}, {"MGholak", true}, {"Active", true}});
        db::insert("Street",
                   {{"StreetId", street}, {"StreetName", "نو"}, {"MamorTakhliehId", agent}, {"Active", true}});
    }

    void agree(int questions = 1)
    {
        while (questions-- > 0)
            prompts.answer(true);
    }

    void registerBoxes()
    {
        user.open("GholakNewForm");
        user.choose("GholakTypeId", 11);
        user.tick("GroupCheck");
        user.type("GholakNo", "101");
        user.type("ToGholakNo", "103");
        user.trigger("aSave");
    }

    void completeHandOver()
    {
        user.choose("GholakTakhliehTypeId", 1);
        user.choose("MamorSabtId", agent);
        user.trigger("aSave");
    }

    void placeOnRequest(const QString& donor, Id placed)
    {
        user.open("GholakRequestListForm");
        user.turnTo(0);
        user.onDialog("GholakRequestEditForm", [&] {
            user.choose("GholakRequestTypeCombo", 1);
            user.type("DonorIdEdit", donor);
            user.choose("GholakTypeCombo", 11);
            user.choose("StreetCombo", street);
            user.trigger("aSave");
        });
        user.trigger("aNew");
        GridDriver(user)->setCurrentLine(0);
        user.onDialog("GholakNoMamorSelectForm", [&] {
            user.type(QString::number(placed / 100));
            user.trigger("aSelect");
        });
        user.trigger("aTab1Next");
        reports.takeOne().expectTexts({QString::number(placed), "نیما نوری"});

        user.turnTo(1);
        user.type("RzEdit2", QString::number(placed));
        user.onDialog("TahvilGholakForm", [&] { completeHandOver(); });
        agree();
        user.press("Enter");
        user.turnTo(2);
        EXPECT_EQ(GridDriver(user)->current().number("GholakId"), placed);
    }

    void generateAndPrint()
    {
        user.open("GholakGhabzCreateForm");
        user.choose("MamorCombo", agent);
        agree();
        user.trigger("aCreate");
        user.turnTo(1);
        agree();
        user.trigger("aPrint");
        reports.takeOne().expectTexts({QString::number(receipt), QString::number(neighbourReceipt)});
    }

    void onCount(const QString& notes, const QString& coins)
    {
        user.onDialog("ShomareshEditForm", [=, this] {
            user.type("EskenasEdit", notes);
            user.type("KhordEdit", coins);
            user.trigger("aSave");
        });
    }

    void inFolder(Id of, const QString& action)
    {
        user.open("GholakFolderForm", of);
        user.press("F2");
        user.trigger(action);
        user.press("Esc");
    }

    void countAtTheDesk()
    {
        user.open("ShomareshForm");
        user.type("GholakNoEdit", "101");
        onCount("3000000000", "501");
        user.press("F1");
    }

    void countInABatch()
    {
        user.open("GholakGroupEditForm");
        user.type("GholakNoEdit", "102");
        user.press("Enter");
        user.choose("MamorCombo", agent);
        user.trigger("aAdd");
        user.trigger("aFinalize");

        user.open("GholakGroupShomareshForm", db::queryValue("SELECT MAX(GholakGroupId) FROM GholakGroup").number());
        onCount("700000", "3");
        user.press("F1");
        user.trigger("aFinalize");
    }

    /// Both ledgers, the view of all receipts and the three views of the operations page.
    void expectEverywhere(Rials total)
    {
        const auto sum = [](const QString& table, const Sql& where) {
            return db::query(Sql("SELECT Amount FROM " + table + " WHERE AccTypeId = 2 AND ?", where)).sum("Amount");
        };
        EXPECT_EQ(sum("PersonAcc", Sql("GroupID IN (?, ?)", box, neighbour)), total);
        EXPECT_EQ(sum("MamorAcc", equals("MamorId", agent)), total);
        EXPECT_EQ(sum("vw_AllGhabz", Sql("MamorId = ? AND VosoolDate IS NOT NULL", agent)), total);

        user.open("GholakGhabzOperationForm");
        user.choose("MamorCombo", agent);
        user.trigger("aSearch");
        EXPECT_EQ(GridDriver(user)->shownRows().sum("Amount"), total);
        for (const int view : {1, 2}) {
            user.turnTo(view, "ResultTabs");
            EXPECT_EQ(GridDriver(user)->shownRows().sum("SumAmount"), total) << "view " << view;
        }
    }

    void handToAnotherDonor()
    {
        user.open("GholakFolderForm", box);
        user.onDialog("GholakDalilHazfForm", [&] { user.trigger("Save"); });
        user.press("Ctrl+Del");
        user.onDialog("TahvilGholakForm", [&] {
            user.type("GholakNo", "101");
            user.type("DonorIdEdit", "401");
            user.choose("StreetId", street);
            completeHandOver();
        });
        user.trigger("aTahvilGholak");
        EXPECT_EQ(GridDriver(user).column("PersonId"), QStringList({"401", "201"}));
        user.press("Esc");
    }

    Rials givenBy(Id donor)
    {
        user.open("TahvilFolderForm", donor);
        const Rials given = GridDriver(user)->shownRows().sum("SumAmount");
        user.press("Esc");
        return given;
    }

    void deleteBox(const QString& number)
    {
        user.open("GholakListForm");
        user.type("SearchEdit", number);
        user.press("Enter");
        agree();
        user.trigger("aDelete");
    }
};

TEST_F(BoxLife, FromTheStoreToItsSecondDonor)
{
    registerBoxes();
    placeOnRequest("201", box);
    placeOnRequest("301", neighbour);
    generateAndPrint();
    inFolder(box, "aTakhliehGholak");
    EXPECT_EQ(rows(Sql("SELECT GholakGhabzStateId FROM GholakGhabz WHERE MamorId = ? ORDER BY GholakId", agent)),
              QStringList({"3", "2"}));
    expectEverywhere(0);

    countAtTheDesk();
    expectEverywhere(3'000'000'501);
    countInABatch();
    expectEverywhere(3'000'700'504);

    onCount("2000000", "7");
    inFolder(box, "aShomaresh");
    expectEverywhere(2'700'010);
    inFolder(neighbour, "AUndo");
    expectEverywhere(2'000'007);

    handToAnotherDonor();
    expectEverywhere(2'000'007);
    EXPECT_EQ(givenBy(201), 2'000'007);
    EXPECT_EQ(givenBy(401), 0);
    EXPECT_EQ(rows("SELECT Gholak FROM Person WHERE PersonId IN (201, 401) ORDER BY PersonId"),
              QStringList({"0", "1"}));

    deleteBox("103");
    deleteBox("101");
    EXPECT_EQ(prompts.take().last(), "قلک مورد نظر دارای سابقه می باشد و حذف آن امکان پذیر نیست");
    EXPECT_EQ(rows("SELECT GholakNo FROM Gholak WHERE GholakNo > 100 ORDER BY 1"), QStringList({"101", "102"}));
}

} // namespace
