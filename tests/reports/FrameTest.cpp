#include "report/layout/Paginator.h"
#include "reports/Samples.h"
#include "support/Fixtures.h"

using namespace report;

namespace {

using FrameTest = ProgramTest;

constexpr double tolerance = 0.01;

bool holds(const QRectF& outer, const QRectF& inner)
{
    return outer.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(inner);
}

/// Lays the report out, and checks every page: each band within the data band's frame stands in one frame, with its
/// objects `inset` from the frame's lines, every other band stands clear of the frames, and every frame stays between
/// the margins. Answers how many frames each page has.
std::vector<int> framesPerPage(const Report& report)
{
    const Template& layout = report.layout();
    const double inset = layout.band(BandKind::Data)->inset;
    const double width = layout.paper.printable().width();
    const QRectF printable(0, layout.paper.printable().top(), width, layout.paper.printable().height());
    const Evaluator evaluator(report);

    std::vector<int> counts;
    for (const Page& page : paginate(layout, evaluator, {})) {
        const int number = int(counts.size()) + 1;
        counts.push_back(int(page.frames.size()));
        for (const QRectF& frame : page.frames)
            EXPECT_TRUE(holds(printable, frame)) << "page " << number;
        for (const PlacedBand& placed : page.bands) {
            const QRectF extent(0, placed.top, width, placed.height());
            const auto crossed = std::ranges::count_if(
                page.frames, [&](const QRectF& frame) { return extent.intersected(frame).height() > tolerance; });
            if (!layout.enclosing(placed.band->kind)) {
                EXPECT_EQ(crossed, 0) << "page " << number;
                continue;
            }
            const auto holding = std::ranges::find_if(
                page.frames, [&](const QRectF& frame) { return holds(frame.adjusted(0, inset, 0, -inset), extent); });
            EXPECT_EQ(crossed, 1) << "page " << number;
            if (holding == page.frames.end()) {
                ADD_FAILURE() << "page " << number << ": no frame holds the band at " << placed.top;
                continue;
            }
            for (const Object& object : placed.band->objects)
                EXPECT_TRUE(holds(holding->adjusted(inset, inset, -inset, -inset),
                                  placed.stretch.applied(object.rect).translated(0, placed.top)))
                    << "page " << number << ": " << object.text.toStdString();
        }
    }
    return counts;
}

bool inkedAt(const QImage& image, const QPointF& millimetres, double dotsPerMillimetre)
{
    return qGray(image.pixel((millimetres * dotsPerMillimetre).toPoint())) < 200;
}

TEST_F(FrameTest, EachRowIsFramedWithItsDetailsAndTheFrameOpensAgainOnTheNextPage)
{
    Report report = reportOf(R"({"page": {"size": [100, 80], "margins": 5}, "bands": [
        {"band": "title", "rows": [{"text": "Title", "height": 8}]},
        {"band": "data", "dataset": "R", "style": "card", "inset": 4, "rows": [{"text": "Receipt [N]", "height": 10}]},
        {"band": "detailHeader", "rows": [{"style": "head", "height": 6, "cells": ["Item", {"text": "Price", "width": 20}]}]},
        {"band": "detail", "dataset": "I", "by": "N", "striped": true, "rows": [
            {"style": "cell", "height": 6, "cells": [{"text": "[Name]", "grow": true}, {"text": "[Price]", "width": 20}]}]},
        {"band": "detailFooter", "rows": [{"text": "[COUNT(I)] items", "height": 6}]},
        {"band": "summary", "rows": [{"text": "End", "height": 6}]}]})");
    db::Table items({"N", "Name", "Price"}, {{1, "Short", 1}, {1, QString("Long name ").repeated(12), 2}});
    for (int item = 1; item <= 17; ++item)
        items.append({2, QString("Item %1").arg(item), item});
    items.append({3, "Last", 3});
    const Document document(report.data("R", db::Table({"N"}, {{1}, {2}, {3}})).data("I", items));

    // The first receipt and its grown row; the second over three pages; the third and the summary after its end.
    EXPECT_EQ(framesPerPage(document.report()), std::vector({1, 1, 1, 2}));
    EXPECT_TRUE(document.text(2).startsWith("Item\tPrice\n")) << "the header stands again, within the frame";
    EXPECT_TRUE(document.text(3).endsWith("1 items\nEnd\n"));

    // The frame is drawn where it was laid out, on every page.
    const double scale = 8;
    const Evaluator evaluator(document.report());
    const auto pages = paginate(document.report().layout(), evaluator, {});
    for (int page = 0; page < document.pageCount(); ++page) {
        const QImage image = document.image(page, scale * millimetresPerInch);
        for (const QRectF& frame : pages[page].frames) {
            const QPointF side(5, frame.center().y());
            EXPECT_TRUE(inkedAt(image, side, scale)) << page;
            EXPECT_FALSE(inkedAt(image, side - QPointF(1, 0), scale)) << page;
            EXPECT_FALSE(inkedAt(image, side + QPointF(1, 0), scale)) << page;
        }
    }
}

TEST_F(FrameTest, ALongOrderReceiptIsFramedOnEachOfItsPages)
{
    const db::Table receipt({"OrderGhabzId", "OrderGhabzNo", "PersonFullName", "Amount", "AmountFarsiStr"},
                            {{101, 1001, "محمد حسینی", 40'000'000, "چهل میلیون"}});
    db::Table orders({"OrderGhabzId", "ProductOrderId", "PersonName", "ArzeTasliatBe", "ProductName", "ProductPrice"});
    for (int order = 1; order <= 40; ++order)
        orders.append({101, 1000 + order, order % 7 == 0 ? QString("خانواده بزرگ حسینی و نوری ").repeated(3) : "رضا",
                       "خانواده محترم", "تاج گل دو طبقه", 1'000'000});
    Report paper = Report::file("Order/Report_POrderGhabz.fr3");
    const Document document(paper.data("POrderGhabz_Ghabz_Dataset", receipt).data("POrderGhabz_Order_Dataset", orders));

    const std::vector<int> frames = framesPerPage(document.report());
    ASSERT_GE(frames.size(), 3);
    EXPECT_EQ(frames, std::vector<int>(frames.size(), 1));
    QString all;
    for (int page = 0; page < document.pageCount(); ++page) {
        EXPECT_TRUE(document.text(page).contains("ش سفارش\tاهداکننده")) << page;
        EXPECT_EQ(document.text(page).contains("40,000,000"), page == document.pageCount() - 1) << page;
        all += document.text(page);
    }
    for (int order = 1001; order <= 1040; ++order)
        EXPECT_EQ(all.count(QString("\n%1\t").arg(order)), 1) << order;
}

} // namespace
