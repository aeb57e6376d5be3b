#include "report/Document.h"

#include "report/layout/ObjectPainter.h"
#include "report/layout/Paginator.h"

#include <QPainter>

#include <algorithm>

namespace report {
namespace {

/// The text objects of a band as they are read: line by line, and from right to left.
std::vector<std::vector<const Object*>> readingOrder(const Band& band)
{
    std::vector<const Object*> texts;
    for (const Object& object : band.objects)
        if (object.kind == ObjectKind::Text)
            texts.push_back(&object);
    std::ranges::stable_sort(texts, {}, [](const Object* object) { return object->rect.top(); });

    constexpr double sameLine = 2;
    std::vector<std::vector<const Object*>> lines;
    for (const Object* object : texts) {
        if (lines.empty() || object->rect.top() - lines.back().front()->rect.top() > sameLine)
            lines.emplace_back();
        lines.back().push_back(object);
    }
    for (auto& line : lines)
        std::ranges::stable_sort(line, {}, [](const Object* object) { return object->rect.x(); });
    return lines;
}

} // namespace

struct Document::Content {
    Content(Report source, const Progress& progress)
        : report(std::move(source)), pages(paginate(report.layout(), evaluator, progress))
    {
    }

    const Report report;
    const Evaluator evaluator{report};
    const std::vector<Page> pages;
    ObjectPainter objects;
};

Document::Document(Report report, const Progress& progress)
    : content(std::make_shared<Content>(std::move(report), progress))
{
}

const Report& Document::report() const
{
    return content->report;
}

int Document::pageCount() const
{
    return int(content->pages.size());
}

bool Document::isBlank() const
{
    return content->pages.front().bands.empty();
}

void Document::paint(QPainter& painter, int page) const
{
    const Template& layout = report().layout();
    const Page& shown = content->pages.at(page);
    if (const Band* data = layout.band(BandKind::Data))
        for (const QRectF& frame : shown.frames)
            content->objects.paint(painter, {.kind = ObjectKind::Box, .style = data->frame}, onPaper(frame, paper(), 0),
                                   {});

    const double width = paper().printable().width();
    for (const PlacedBand& placed : shown.bands) {
        // Within the frame, a shaded row keeps its distance from the frame's line.
        const Band* enclosing = layout.enclosing(placed.band->kind);
        const double inset = enclosing ? enclosing->inset : 0;
        if (placed.band->striped && placed.context.line % 2 == 0) {
            content->objects.finish(painter);
            painter.fillRect(onPaper({inset, 0, width - 2 * inset, placed.height()}, paper(), placed.top),
                             palette::stripe);
        }

        painter.setRenderHint(QPainter::Antialiasing);
        for (const Object& object : placed.band->objects) {
            const QRectF box = onPaper(placed.stretch.applied(object.rect), paper(), placed.top);
            if (object.kind == ObjectKind::Text)
                content->objects.paint(painter, object, box, content->evaluator.text(object, placed.context));
            else
                content->objects.paint(painter, object, box, {}, report().pictureNamed(object.name));
        }
    }
    content->objects.finish(painter);
}

QImage Document::image(int page, double dotsPerInch) const
{
    const double scale = dotsPerInch / millimetresPerInch;
    QImage image((paper().size * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, page);
    return image;
}

std::vector<Document::Line> Document::lines(int page) const
{
    const Evaluator& evaluator = content->evaluator;
    std::vector<Line> result;
    for (const PlacedBand& placed : content->pages.at(page).bands) {
        const BandKind kind = placed.band->kind;
        for (const auto& objects : readingOrder(*placed.band)) {
            Line line{kind, placed.repeated || kind == BandKind::PageFooter, {}};
            for (const Object* object : objects)
                line.cells.push_back(
                    {object, evaluator.text(*object, placed.context).string, evaluator.value(*object, placed.context)});
            if (!std::ranges::all_of(line.cells, &QString::isEmpty, &Cell::text))
                result.push_back(std::move(line));
        }
    }
    return result;
}

QString Document::text(int page) const
{
    QString result;
    for (const Line& line : lines(page)) {
        QStringList texts;
        for (const Cell& cell : line.cells)
            texts << QString(cell.text).replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
        result += texts.join('\t') + '\n';
    }
    return result;
}

QString Document::text() const
{
    QString result;
    for (int page = 0; page < pageCount(); ++page)
        result += text(page);
    return result;
}

} // namespace report
