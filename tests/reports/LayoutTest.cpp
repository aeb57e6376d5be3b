#include "core/VRVar.h"
#include "reports/Samples.h"
#include "support/Fixtures.h"

using namespace report;
using testing::Contains;
using testing::Not;

namespace {

using LayoutTest = ProgramTest;

QStringList linesOf(const Document& document, int page = 0)
{
    return document.text(page).split('\n', Qt::SkipEmptyParts);
}

/// The smallest rectangle that holds all that is not white.
QRect inked(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(LayoutTest, PlaceholdersTakeTheirValuesAndFormats)
{
    OrganizationName = "خیریه مهر";
    const db::Table rows({"Amount", "Zero", "Ratio", "Price", "Nothing", "PrintDate"},
                         {{1'250'000, 0, 1234.5678, "9,007,199,254,740,993", {}, "1400/01/01"}});
    const std::pair<const char*, const char*> cases[] = {
        {R"("[amount] [D.AMOUNT:money]")", "1250000 1,250,000"},
        {R"({"text": "[Amount]", "format": "money"})", "1,250,000"},
        {R"({"text": "[Zero:money] [Amount]", "zero": "-"})", "- 1250000"},
        {R"("[Ratio] [Ratio:money] [Zero:flag]")", "1234.57 1,234.57 خیر"},
        {R"("[SUM(Price)] [COUNT()]")", "9,007,199,254,740,993 1"},
        {R"("a[Nothing:money][Unknown][Other.Amount]b [یادداشت] []")", "ab [یادداشت] []"},
        {R"("[PrintDate] [D.PrintDate] [Today]")", "1405/01/01 1400/01/01 1405/10/05"},
        {R"("[Organization]")", "خیریه مهر"},
        {R"({"name": "Memo", "text": "unset"})", "[Amount] as typed"},
        {R"("[Five:words]")", "پنج"},
    };
    for (const auto& [cell, expected] : cases) {
        Report report = reportOf(QByteArray(R"({"bands": [{"dataset": "d", "rows": [)") + cell + "]}]}");
        report.data("Unused", db::Table()).data("D", rows);
        report.set("printdate", "1405/01/01").set("MEMO", "[Amount] as typed").set("Five", 5).set("Lacking", 1);
        EXPECT_EQ(linesOf(Document(report)), QStringList{expected}) << cell;
    }
}

TEST_F(LayoutTest, ThePdfBreaksPagesAndTotalsGroups)
{
    const Document document(Report::list(
        {.title = "قبوض",
         .columns = {{"EshterakGhabzId", "Receipt", Column::Number}, {"Amount", "Amount", Column::Money, true}},
         .groups = {{.by = {"MamorId"}, .heading = {"Agent[MamorId]"}, .sumLabel = "Subtotal", .newPage = true}},
         .pageNumber = "[Page#]/[TotalPages#]"},
        sampleReceipts(60, 50)));

    const auto pages = pdfWords(document);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0], testing::IsSupersetOf({"Agent1", "Receipt", "140510000000010", "1/3"}));
    EXPECT_THAT(pages[0], Not(Contains("Subtotal")));
    EXPECT_THAT(pages[1], testing::IsSupersetOf({"Agent1", "Receipt", "140510000000500", "12,750,000", "2/3"}));
    EXPECT_THAT(pages[2], testing::IsSupersetOf({"Agent2", "140510000000510", "5,550,000", "18,300,000", "3/3"}));
    EXPECT_EQ((pages[0] + pages[1] + pages[2]).filter("14051000").size(), 60);
}

TEST_F(LayoutTest, GroupsNestAndEachSumHasItsOwnScope)
{
    Report report = reportOf(R"({"page": {"size": [100, 70], "margins": 0}, "bands": [
        {"band": "groupHeader", "by": "A", "height": 10, "rows": ["A[A] of [COUNT()]"]},
        {"band": "groupHeader", "by": "B", "height": 10, "rows": ["B[B]"]},
        {"band": "data", "height": 10, "rows": ["[Line#].[Row#]"]},
        {"band": "groupFooter", "height": 10, "rows": ["b=[SUM(N)]"]},
        {"band": "groupFooter", "height": 10, "rows": ["a=[SUM(N)]"]},
        {"band": "summary", "height": 10, "rows": ["all=[SUM(N)]"]},
        {"band": "pageFooter", "height": 10, "rows": ["page=[SUM(N)]"]}]})");
    const Document document(report.data("D", db::Table({"A", "B", "N"}, {{1, 1, 1}, {1, 1, 2}, {1, 2, 4}, {2, 2, 8}})));

    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(linesOf(document, 0), QStringList({"A1 of 3", "B1", "1.1", "2.2", "b=3", "page=3"}));
    EXPECT_EQ(linesOf(document, 1), QStringList({"A1 of 3", "B2", "1.3", "b=4", "a=7", "page=4"}));
    EXPECT_EQ(linesOf(document, 2), QStringList({"A2 of 1", "B2", "1.4", "b=8", "a=8", "all=15", "page=8"}));
}

TEST_F(LayoutTest, DetailsFollowTheirMasterOverPages)
{
    db::Table items({"EshterakGhabzId", "ProductName", "Price"}, {{140510000000020, "Gift", 0}});
    for (int item = 0; item < 20; ++item)
        items.append({140510000000010, "Wreath", 1000});
    const Document document(
        Report::file(installSample("Order")).data("Items", items).data("Receipts", sampleReceipts(3)));

    ASSERT_EQ(document.pageCount(), 4);
    EXPECT_TRUE(document.text(1).startsWith("ردیف\tنام کالا"));
    EXPECT_THAT(linesOf(document, 1), Contains("20\tWreath\t1,000"));
    EXPECT_TRUE(document.text(1).contains("جمع : 20,000 ریال"));
    EXPECT_THAT(linesOf(document, 2), Contains("1\tGift\t-"));
    EXPECT_FALSE(document.text(3).contains("نام کالا"));
}

TEST_F(LayoutTest, ALongTextMakesItsRowTallerOrIsSetSmaller)
{
    const auto inkOf = [](const char* cell, const QString& text) {
        Report report = reportOf(QByteArray(R"({"page": {"size": [60, 100]}, "bands": [{"rows": [)") + cell +
                                 R"(, {"line": true, "frameColor": "ink", "frameWidth": 1}]}]})");
        const Document document(report.set("Text", text));
        EXPECT_EQ(document.pageCount(), 1);
        return inked(document.image(0, 4 * 25.4));
    };
    const char* growing = R"({"text": "[Text]", "grow": true})";
    const QString words = QString("یک نشانی بلند ").repeated(8);
    const QRect oneLine = inkOf(growing, "کوتاه");
    const QRect margins(40, 40, 160, 320);

    EXPECT_GT(inkOf(growing, words).bottom(), oneLine.bottom() + 30);
    EXPECT_EQ(inkOf(R"("[Text]")", words).bottom(), oneLine.bottom());
    EXPECT_TRUE(margins.contains(inkOf(growing, words.repeated(20))));
    EXPECT_TRUE(margins.contains(inkOf(growing, QString(60, '8'))));
}

TEST_F(LayoutTest, TextsThatRecurAreDrawnAsTheyWereTheFirstTime)
{
    // More texts than are kept for one object, among two that differ only in which of their letters came from fields.
    std::vector<std::vector<Value>> rows;
    for (int row = 0; row < 160; ++row) {
        const bool first = row % 2 == 0;
        rows.push_back({row % 3 == 0 ? row % 90 : 0, first ? "دو" : "", first ? "" : "دو"});
    }
    // A page for each row.
    const auto documentOf = [](const std::vector<std::vector<Value>>& rows) {
        Report report = reportOf(R"({"page": {"size": [60, 30], "margins": [5, 5, 5, 5]}, "bands": [{"dataset": "d",
            "height": 12, "rows": [{"text": "[N] [A]دو[B]", "highlight": true}]}]})");
        return Document(report.data("d", db::Table({"N", "A", "B"}, rows)));
    };
    const Document all = documentOf(rows);
    ASSERT_EQ(all.pageCount(), std::ssize(rows));
    for (int row = 0; row < all.pageCount(); ++row)
        EXPECT_EQ(all.image(row, 100), documentOf({rows[row]}).image(0, 100)) << row;
}

TEST_F(LayoutTest, NumbersKeepTheirOrderAmongPersianWords)
{
    const Document document(reportOf(R"({"bands": [{"rows": ["تلفن 025-3774 مانده -1,200 تاریخ 1405/10/05"]}]})"));
    EXPECT_THAT(pdfWords(document)[0], testing::IsSupersetOf({"025-3774", "-1,200", "1405/10/05"}));
}

TEST_F(LayoutTest, AListSuitsItsPaperToItsContent)
{
    List list{.title = "قبوض", .columns = {{"DonorStr", "نام"}, {"Amount", "مبلغ", Column::Money, true}}};
    const Document empty(Report::list(list, sampleReceipts(0)).condition("همه"));
    EXPECT_EQ(empty.paper().size, QSizeF(210, 297));
    EXPECT_THAT(linesOf(empty), testing::IsSupersetOf({"همه", "رديف\tنام\tمبلغ", "جمع کل :\t0", "صفحه 1 از 1"}));

    list.columns.insert(list.columns.end(), {{"Address", "آدرس"}, {"MatnText", "متن"}, {"EshterakGhabzId", "قبض"}});
    EXPECT_EQ(Report::list(list, sampleReceipts(5)).layout().paper.size, QSizeF(297, 210));
}

TEST_F(LayoutTest, APictureSetByNameFillsItsObjectInProportion)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    Report report = reportOf(R"({"bands": [{"rows": [{"picture": "", "name": "Picture1", "height": 277}]}]})");
    const QRect ink = inked(Document(report.picture("picture1", picture)).image(0, 25.4));
    EXPECT_NEAR(ink.width(), 190, 1);
    EXPECT_NEAR(ink.height(), 95, 1);
}

} // namespace
