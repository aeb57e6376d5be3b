#include "bench/Bench.h"
#include "core/Paths.h"
#include "db/Database.h"
#include "report/Exports.h"
#include "report/windows/Output.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

/// Lets a report through to the real preview, and remembers it.
class Witness : public report::Outlet {
public:
    Witness() : previous(install(this)) {}
    ~Witness() override { install(previous); }

    std::optional<report::Document> seen;

private:
    void preview(const report::Document& document, const report::PrintOptions& options) override
    {
        seen = document;
        Outlet::preview(document, options);
    }

    Outlet* previous;
};

/// The same texts on as many pages, in one font, with no wrapping, frames or emphasis.
Cost drawPlainly(const report::Document& document, const QString& file)
{
    std::vector<QStringList> pages(document.pageCount());
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const report::Document::Line& line : document.lines(page)) {
            for (const report::Document::Cell& cell : line.cells)
                pages[page] << cell.text;
        }
    }
    return costOf([&] {
        QPdfWriter writer(file);
        writer.setPageLayout(report::pageLayoutOf(document.paper()));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringList{report::Style().font, "Noto Sans"}, 9));
        painter.setLayoutDirection(Qt::RightToLeft);
        for (const QStringList& texts : pages) {
            if (&texts != &pages.front())
                writer.newPage();
            for (int line = 1; line <= texts.size(); ++line)
                painter.drawText(0, line * writer.height() / int(texts.size()), texts[line - 1]);
        }
    });
}

} // namespace

Comparison jobs::receiptPrint(const Bench& bench)
{
    UiDriver& user = bench.user;
    const QString file = programPath("receipts.pdf");
    Witness witness;
    user.open("GhabzCreateForm");
    user.turnTo(1);
    return compare(
        bench.rounds,
        [&] {
            const Serials receipts = bench.large.takeOpenReceipts(bench.large.subscriptions() * 3 / 20);
            user.type("RadifAEdit", QString::number(receipts.first));
            user.type("RadifBEdit", QString::number(receipts.last));
            user.trigger("ASHOWPRINT");
            QFile::remove(file);
            user.onChoosePath(file);
            user.onDialog("ReportPreviewForm", [&] {
                user.trigger("aPdf");
                user.press("Esc");
            });
            const Cost cost = costOf([&] { user.trigger("ACHAP"); });
            EXPECT_EQ(db::count("EshterakGhabz", allOf({receipts.condition(), "PrintNo = 1"})), receipts.count());
            EXPECT_GT(QFileInfo(file).size(), 0);
            return cost;
        },
        [&] { return drawPlainly(witness.seen.value(), file); });
}
