#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

namespace {

const QStringList giftColumns{"Id", "Name", "Amount", "Paid"};
const db::Table gifts(giftColumns,
                      {{1, "گودرزی", 2500, 1}, {2, "پاکزاد", 10000, 0}, {3, {}, 900, 1}, {4, "بابايي", {}, 0}});

struct GiftsForm : Form {
    GiftsForm() : Form("هدیه ها")
    {
        grid.onEnter(action({"aOpen", "باز"}, [this] { openedKeys.push_back(grid.currentKey()); }));
        setContent(ui::Column{grid});
        setFirstFocus(&grid);
    }

    Grid grid{
        this,
        {.columns =
             {col::number("Id", "شماره").count(), col::text("Name", "نام"), col::money("Amount", "مبلغ").sum(),
              col::flag("Paid", "پرداخت").unsortable(),
              col::money("Double", "دو برابر").from([](const db::Row& row) { return 2 * row.number("Amount"); }).sum()},
         .ticks = true,
         .rowNumbers = true,
         .frozen = 1,
         .search = GridSearch::Filter}};
    std::vector<Id> openedKeys;
};

class GridTest : public UiTest {
protected:
    GridTest() { form.grid.setRows(gifts); }

    GiftsForm& form = user.open<GiftsForm>();
    GridDriver list{user};
};

TEST_F(GridTest, TitlesSortInPersianOrderAndKeepTheCurrentRow)
{
    list.select(2);
    list.clickTitle("Name");
    EXPECT_EQ(list.column("Id"), QStringList({"3", "4", "2", "1"}));
    list.clickTitle("Name");
    EXPECT_EQ(list.column("Id"), QStringList({"1", "2", "4", "3"}));
    list.clickTitle("Amount");
    EXPECT_EQ(list.column("Amount"), QStringList({"", "900", "2,500", "10,000"}));
    EXPECT_EQ(list->currentKey(), 2);

    list.clickTitle("Paid");
    EXPECT_EQ(prompts.take(), QStringList{"!!!امكان مرتب سازي بر اساس اين فيلد وجود ندارد"});
    EXPECT_EQ(list.column("Id"), QStringList({"4", "3", "1", "2"}));
}

TEST_F(GridTest, OnlyAGridThatFreezesColumnsHasAPaneForThem)
{
    const Grid plain(form.shelf(), {.columns = {col::text("Name", "نام")}});
    EXPECT_EQ(plain.findChildren<QTableView*>().size(), 1);
    EXPECT_EQ(form.grid.findChildren<QTableView*>().size(), 2);
}

TEST_F(GridTest, AGridLaysOutItsViewWhereItComesToRestAndNotBefore)
{
    // Laid out sooner, the view would polish its captions where it stands, to be styled again at each move.
    QWidget page;
    Grid grid(&page, {.columns = {col::text("Name", "نام"), col::money("Amount", "مبلغ")}});
    grid.setRows(gifts);
    const auto* view = grid.findChild<QTableView*>();
    const QHeaderView* header = view->horizontalHeader();
    EXPECT_FALSE(header->testAttribute(Qt::WA_WState_Polished));

    page.ensurePolished();
    EXPECT_TRUE(header->testAttribute(Qt::WA_WState_Polished));
    EXPECT_EQ(view->viewport()->geometry().top(), header->height() + view->frameWidth());
}

TEST_F(GridTest, TicksRememberTheirTurnAndPrintsGetComputedColumns)
{
    list.tick({4, 1, 3, 1});
    user.press("Down; Space");
    EXPECT_EQ(list->tickedRowsInTurn().numbers("Id"), (std::vector<Id>{4, 3, 2}));
    EXPECT_EQ(list->tickedRows().numbers("Double"), (std::vector<Id>{20000, 1800, 0}));
    EXPECT_EQ(list->tickedRows().numbers("Paid"), (std::vector<Id>{0, 1, 0}));
    EXPECT_EQ(list->inWords(list->tickedRows()).texts("Paid"), QStringList({"خیر", "بلی", "خیر"}));
}

TEST_F(GridTest, SearchNarrowsRowsFootersAndTickAll)
{
    EXPECT_EQ(list->footerText("Double"), "26,800");
    list->search("پاك");
    EXPECT_EQ(list.lines(), QStringList{"2|پاکزاد|10,000|خیر|20,000"});
    EXPECT_EQ(list->footerText("Id") + '|' + list->footerText("Amount"), "1|10,000");
    list->tickAll();
    list->search("۲۵۰۰");
    EXPECT_EQ(list.column("Id"), QStringList{"1"});
    EXPECT_EQ(list->tickedRows().numbers("Id"), std::vector<Id>{2});
}

TEST_F(GridTest, ReadingAgainKeepsSortRowAndExactlyTheTickedRows)
{
    db::Table stored(giftColumns, {{1, "الف", 10, 0}, {2, "ب", 20, 0}, {2, "پ", 30, 0}, {3, "ت", 40, 0}});
    list->load([&] { return stored; });
    list->sortBy("Amount", Qt::DescendingOrder);
    list->tickLine(1);
    list.select(1);

    stored = stored.pick({1, 2, 0});
    list->reload();
    EXPECT_EQ(list.column("Amount"), QStringList({"30", "20", "10"}));
    EXPECT_EQ(list->currentKey(), 1);
    EXPECT_EQ(list->tickedRows().texts("Name"), QStringList{"پ"});
}

TEST_F(GridTest, StoredTicksChangeOnlyWhenTheyWereStored)
{
    bool refuses = false;
    QStringList stored;
    list->storeTicks("Paid", [&](const db::Table& rows, bool) {
        if (refuses)
            throw Refusal("نه");
        stored += rows.texts("Id");
    });
    list->reload();
    list.tick({2});
    refuses = true;
    list.tick({4});
    EXPECT_EQ(prompts.take(), QStringList{"نه"});
    EXPECT_EQ(stored, QStringList{"2"});
    EXPECT_EQ(list->tickedRows().numbers("Id"), (std::vector<Id>{1, 2, 3}));
}

TEST_F(GridTest, EnterAndDoubleClickOpenARowButNotAnEmptyList)
{
    list.doubleClick(3);
    user.press("End; Enter");
    list->clear();
    user.press("Enter; Space; End");
    EXPECT_EQ(form.openedKeys, (std::vector<Id>{3, 4}));
    EXPECT_THROW(list->setRows(db::Table({"Id"}, {{1}})), std::logic_error);
}

TEST_F(GridTest, ColumnsFillTheWidthExactly)
{
    form.resize(700, 300);
    user.settle();
    const auto& view = user.widget<QTableView>();
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
}

TEST_F(GridTest, ADialogGrowsToShowTheColumnsOfItsFirstRows)
{
    auto& another = user.open<GiftsForm>();
    another.grid.setRows(db::Table(giftColumns, {{1, QString(40, u'ش'), 1'000'000'000'000, 0}}));
    user.settle();
    const auto& view = user.widget<QTableView>();
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
}

TEST_F(GridTest, ALongTextGivesUpItsRoomSoThatTheAmountsStayInSight)
{
    form.grid.setRows(db::Table(giftColumns, {{1, QString(60, u'ش'), 2500, 1}}));
    const auto& view = user.widget<QTableView>();
    form.resize(520, 300);
    user.settle();
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
    EXPECT_LT(view.columnWidth(1), 200);
}

TEST_F(GridTest, AShortListOnAWidePageKeepsItsTextsNarrow)
{
    form.resize(1300, 300);
    user.settle();
    const auto& view = user.widget<QTableView>();
    EXPECT_LT(view.horizontalHeader()->length(), view.viewport()->width() - 300);
    EXPECT_LE(view.columnWidth(1), 300);
}

TEST_F(GridTest, LongCaptionsFoldRatherThanScrollSideways)
{
    struct CountsForm : Form {
        CountsForm() : Form("شمارش") { setContent(ui::Column{grid}); }
        Grid grid{this,
                  {.columns = {col::number("A", "تعداد قبوض صادر شده"), col::number("B", "تعداد قبوض چاپ شده"),
                               col::number("C", "تعداد قبوض ابطال شده"), col::number("D", "تعداد قبوض تخلیه شده"),
                               col::number("E", "تعداد قبوض شمارش شده")}}};
    };
    auto& counts = user.open<CountsForm>();
    counts.grid.setRows(db::Table({"A", "B", "C", "D", "E"}, {{1, 2, 3, 4, 5}}));
    const auto& view = user.widget<QTableView>();
    counts.resize(1200, 300);
    user.settle();
    const int oneLine = view.horizontalHeader()->height();
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());

    counts.resize(560, 300);
    user.settle();
    EXPECT_GT(view.horizontalHeader()->height(), oneLine);
    EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
}

TEST_F(GridTest, HoldsAQuarterOfAMillionRows)
{
    constexpr int count = 250'000;
    db::Table many(giftColumns);
    for (int id = 0; id < count; ++id)
        many.append({id, "نام " + QString::number(100'000 + id * 7919LL % 50'000), 1000, id % 2});

    QElapsedTimer clock;
    const auto timed = [&](const char* name, const ui::Handler& step) {
        clock.start();
        step();
        form.repaint();
        RecordProperty(name, int(clock.elapsed()));
    };
    timed("show_ms", [&] { list->setRows(many); });
    timed("sort_ms", [&] { list.clickTitle("Name"); });
    timed("scroll_ms", [&] { user.press("End; PgUp; End"); });
    EXPECT_EQ(list->current().text("Name"), "نام 149999");
    EXPECT_EQ(list->footerText("Amount"), "250,000,000");
    timed("search_ms", [&] { list->search("نام 149999"); });
    EXPECT_EQ(list->size(), 5);
}

} // namespace
