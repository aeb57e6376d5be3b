#include "ui/patterns/OperationsPage.h"
#include "core/SolarUtl.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"
#include "ui/Theme.h"

namespace {

/// The accounts serve as rows: `Kol` is a number, `Moien` their parent in the dependent lookup.
class AccountsPage : public OperationsPage {
public:
    AccountsPage()
        : OperationsPage({.caption = "عملیات",
                          .grid = {.columns = {col::number("HesabId", "شماره").count(), col::text("HesabName", "نام"),
                                               col::money("Kol", "مبلغ").sum()}}})
    {
        Filter& parent = filters.lookup("Parent", "گروه :", "Moien", {{1, "یک"}, {2, "دو"}, {{}, "نامشخص"}});
        filters.lookup("Child", "حساب :", "HesabId")
            .follows(parent,
                     [](const Value& chosen) {
                         return Sql("SELECT HesabId, HesabName FROM Hesab WHERE ? ORDER BY 1", equals("Moien", chosen));
                     })
            .needs(parent, "اول گروه");
        filters.contains("Name", "نام :", {"HesabName"});
        filters.compare("Inclusive", "مبلغ :", "Kol", Typed::Money);
        filters.compare("Strict", "مبلغ دقیق :", "Kol", Typed::Number, Compared::Strict);
        filters.range("Range", "شماره :", "HesabId", Typed::Number);
        // Dates in the names, for the filters on a date.
        filters.equal("Day", "روز :", "HesabName", Typed::Date);
        filters.range("Days", "روزها :", "HesabName", Typed::Date);
        filters.compare("StrictDay", "پیش یا پس از :", "HesabName", Typed::Date, Compared::Strict);
        for (int more = 0; more < 16; ++more) {
            const QString name = "More" + QString::number(more);
            if (more % 3 == 0)
                filters.compare(name, "تاریخ وصول :", "HesabName", Typed::Date);
            else
                filters.yesNo(name, "وضعیت مشترک :", "Tafsily");
        }
        addSearch({{"شماره", {"HesabId"}, Typed::Number}, {"نام", {"HesabName"}}});

        second.compare("Inclusive", "مبلغ :", "Kol", Typed::Money);
        addView({"نمایش کلی", totals, [this] { loadTotals(); }, {}, &second, "معیار مقایسه B"});
        layOut({ui::Menu("انجام عملیات گروهی", batches.addAll({raise(), raiseUntilRefused()}))});
    }

    using OperationsPage::shownCriteria;
    using OperationsPage::shownWhere;
    std::optional<Rials> picked = 5;
    std::vector<Id> visited;

private:
    Sql statement(const Sql& where) const override { return Sql("SELECT * FROM Hesab WHERE ? ORDER BY 1", where); }

    void loadTotals()
    {
        totals.load(Sql("SELECT SUM(Kol) AS Total FROM Hesab WHERE ?", allOf({filters.where(), second.where()})));
    }

    Batch raise()
    {
        const auto step = [this](const db::Row& row, Rials more) {
            visited.push_back(row.number("HesabId"));
            return db::execute(
                       Sql("UPDATE Hesab SET Kol = Kol + ? WHERE HesabId = ? AND Moien = 1", more, row["HesabId"])) > 0;
        };
        return {.action = {"aRaise", "افزایش"},
                .prepare = picking([this] { return picked; }, step),
                .refused = "حساب %1 تغییر نکرد",
                .done = "انجام شد"};
    }

    Batch raiseUntilRefused()
    {
        Batch batch = raise();
        batch.action.name = "aRaiseUntil";
        batch.question.clear();
        batch.stopsAtRefusal = true;
        return batch;
    }

    Filters second{this, {.suffix = "2"}};
    Grid totals{this, {.columns = {col::money("Total", "جمع")}}};
};

class OperationsPageTest : public UiTest {
protected:
    OperationsPageTest()
    {
        db::execute("INSERT INTO Hesab (HesabId, HesabName, Kol, Moien) VALUES "
                    "(1, 'بانک ملی', 10, 1), (2, 'صندوق', 20, 1), (3, 'بانك سپه', 30, 2), (4, '100%', 40, NULL)");
    }

    QString shown()
    {
        user.trigger("AFilter");
        return list.column("HesabId").join(' ');
    }

    AccountsPage& page = user.open<AccountsPage>();
    GridDriver list{user};
};

TEST_F(OperationsPageTest, FitsThePageWithTwentyFiveFilters)
{
    EXPECT_EQ(page.minimumSizeHint().boundedTo(theme::pageRoom), page.minimumSizeHint());
}

TEST_F(OperationsPageTest, ComparisonsIncludeOrExcludeTheirEnds)
{
    const std::tuple<QString, int, QString, const char*> cases[] = {
        {"Inclusive", 1, "", "2"},       {"Inclusive", 2, "", "2 3 4"}, {"Inclusive", 3, "", "1 2"},
        {"Inclusive", 4, "40", "2 3 4"}, {"Strict", 2, "", "1"},        {"Strict", 3, "", "3 4"},
        {"Strict", 4, "40", "3"},        {"Strict", 4, "", "1 2 3 4"}};
    for (const auto& [name, relation, end, expected] : cases) {
        user.tick(name + "Check");
        user.choose(name + "Combo", relation);
        user.type(name + "StartEdit", "20");
        if (!end.isEmpty())
            user.type(name + "EndEdit", end);
        EXPECT_EQ(shown(), expected) << name.toStdString() << relation;
        user.tick(name + "Check", false);
    }
}

TEST_F(OperationsPageTest, FiltersCountWhileTickedAndFilled)
{
    user.tick("NameCheck");
    EXPECT_EQ(shown(), "1 2 3 4");
    user.type("NameEdit", "بانک");
    user.tick("RangeCheck");
    user.type("RangeStartEdit", "2");
    EXPECT_EQ(shown(), "3");
    EXPECT_THAT(page.shownCriteria().toStdString(), testing::EndsWith(" ، شماره : از 2"));
    user.type("NameEdit", "%");
    EXPECT_EQ(shown(), "4");

    user.tick("NameCheck", false);
    user.type("SearchEdit", "3");
    EXPECT_EQ(list.column("HesabId"), QStringList{"3"});
    user.type("SearchEdit", "سه");
    EXPECT_TRUE(list->isEmpty());
}

TEST_F(OperationsPageTest, ARangeOfOneValueAsksForThatValue)
{
    db::execute("INSERT INTO Hesab (HesabId, HesabName) VALUES (5, '1403/12/30'), (6, '1404/12/29')");
    // The filter, its two ends, what is listed and what is asked of the column.
    const std::tuple<QString, QString, QString, const char*, const char*> cases[] = {
        {"Range", "2", "2", "2", "HesabId = ?"},
        {"Range", "2", "3", "2 3", "HesabId <= ?"},
        {"Days", "14031230", "14031230", "5", "HesabName = ?"},
    };
    for (const auto& [name, start, end, expected, asked] : cases) {
        user.tick(name + "Check");
        user.type(name + "StartEdit", start);
        user.type(name + "EndEdit", end);
        EXPECT_EQ(shown(), expected) << name.toStdString() << ' ' << end.toStdString();
        EXPECT_THAT(page.shownWhere().text().toStdString(), testing::HasSubstr(asked));
        user.tick(name + "Check", false);
    }
}

TEST_F(OperationsPageTest, ADateThatIsNoDayRefusesTheSearch)
{
    db::execute("INSERT INTO Hesab (HesabId, HesabName) VALUES (5, '1403/12/30'), (6, '1404/12/29')");
    const QString refused = "امکان جستجو وجود ندارد.";
    // The filter, its relation (0 for none), the start and the end, and what is listed: the ids, or the refusal.
    const std::tuple<QString, int, QString, QString, QString> cases[] = {
        {"Day", 0, "14031230", "", "5"},
        {"Day", 0, "14041230", "", refused},
        {"Day", 0, "140412", "", refused},
        {"Days", 0, "14031230", "14041229", "5 6"},
        {"Days", 0, "14040101", "14041230", refused},
        {"Days", 0, "14041301", "", refused},
        {"More0", 2, "14041230", "", refused},
        {"More0", 3, "1404", "", refused},
        {"More0", 4, "14031230", "14041232", refused},
        {"StrictDay", 2, "14041229", "", "4 5"},
        {"StrictDay", 2, "14040731", "", refused},
        {"StrictDay", 4, "14031229", "14041230", refused},
    };
    for (const auto& [name, relation, start, end, expected] : cases) {
        SCOPED_TRACE((name + ' ' + start + ' ' + end).toStdString());
        list->load(Sql("SELECT * FROM Hesab WHERE HesabId = 1"));
        user.tick(name + "Check");
        if (relation)
            user.choose(name + "Combo", relation);
        const QString first = name + (name == "Day" ? "Edit" : "StartEdit");
        user.type(first, start);
        if (!end.isEmpty())
            user.type(name + "EndEdit", end);
        const QString listed = shown();
        const QStringList told = prompts.take();
        if (expected == refused) {
            EXPECT_THAT(told.value(0).toStdString(), testing::StartsWith(refused.toStdString()));
            EXPECT_EQ(listed, "1") << "the list was read again";
            const QString red = isSolarDate(user.text(first)) ? name + "EndEdit" : first;
            EXPECT_EQ(user.field(red).frame(), Field::Frame::Red);
        } else {
            EXPECT_EQ(told, QStringList());
            EXPECT_EQ(listed, expected);
        }
        user.tick(name + "Check", false);
    }
}

TEST_F(OperationsPageTest, ADependentLookupFollowsItsParent)
{
    user.tick("ChildCheck");
    EXPECT_EQ(prompts.take(), QStringList{"اول گروه"});
    user.tick("ParentCheck");
    EXPECT_EQ(shown(), "1 2");
    user.tick("ChildCheck");
    EXPECT_EQ(shown(), "1");
    user.choose("ParentCombo", "نامشخص");
    EXPECT_EQ(shown(), "4");
    user.tick("ParentCheck", false);
    EXPECT_EQ(shown(), "1 2 3 4");
}

TEST_F(OperationsPageTest, AnotherViewIsReadWhenTurnedTo)
{
    user.tick("ParentCheck");
    user.turnTo(1, "ResultTabs");
    EXPECT_EQ(GridDriver(user).lines(), QStringList{"30"});
    user.tick("InclusiveCheck2");
    user.type("InclusiveStartEdit2", "20");
    user.trigger("AFilter");
    EXPECT_EQ(GridDriver(user).lines(), QStringList{"20"});
}

TEST_F(OperationsPageTest, ABatchWalksTheTicksInTurnAndGoesOnAfterARefusal)
{
    const QString question = "تعداد 3 رکورد انتخاب شده اند از انجام عملیات اطمینان دارید؟";
    shown();
    user.trigger("aRaise");
    EXPECT_EQ(prompts.take(), QStringList{NoRowSelectedText});

    list.tick({2, 3, 1});
    prompts.answer(false);
    user.trigger("aRaise");
    page.picked.reset();
    prompts.answer(true);
    user.trigger("aRaise");
    EXPECT_EQ(prompts.take(), QStringList({question, question}));
    EXPECT_TRUE(page.visited.empty());

    page.picked = 5;
    prompts.answer(true);
    user.trigger("aRaise");
    // The end says how many were done, and not that all were.
    EXPECT_EQ(prompts.take(),
              QStringList({question, "حساب 3 تغییر نکرد", "از 3 رکورد، 2 رکورد انجام شد و 1 رکورد انجام نشد"}));
    EXPECT_EQ(page.visited, (std::vector<Id>{2, 3, 1}));
    EXPECT_EQ(list.column("Kol"), QStringList({"15", "25", "30", "40"}));
    EXPECT_EQ(list->tickedCount(), 0);

    list.tick({1, 2});
    prompts.answer(true);
    user.trigger("aRaise");
    EXPECT_EQ(prompts.take(), QStringList({"تعداد 2 رکورد انتخاب شده اند از انجام عملیات اطمینان دارید؟", "انجام شد"}));
}

TEST_F(OperationsPageTest, AStoppedBatchKeepsItsTicksAndClaimsNoSuccess)
{
    shown();
    list.tick({1, 3, 2});
    user.trigger("aRaiseUntil");
    EXPECT_EQ(prompts.take(), QStringList{"حساب 3 تغییر نکرد"});
    EXPECT_EQ(list.column("Kol"), QStringList({"15", "20", "30", "40"}));
    EXPECT_EQ(list->tickedCount(), 3);
}

} // namespace
