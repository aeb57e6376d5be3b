#include "report/layout/Paginator.h"

#include <algorithm>
#include <optional>

namespace report {
namespace {

constexpr double tolerance = 0.01;

/// Finds out how far the texts of a band make it grow.
class BandMeasurer {
public:
    BandMeasurer(const Evaluator& evaluator, double tallest) : evaluator(evaluator), tallest(tallest) {}

    PlacedBand measure(const Band& band, const Context& context)
    {
        PlacedBand placed{.band = &band, .context = context};
        for (Grower& grower : growersOf(band))
            if (const double extra = extraHeight(grower, context); extra > 0)
                placed.stretch.grow(grower.object->rect, extra, tallest - band.height);
        return placed;
    }

private:
    struct Grower {
        const Object* object;
        LineGauge gauge;
        QHash<QString, double> heights;
    };

    std::vector<Grower>& growersOf(const Band& band)
    {
        const auto [entry, isNew] = growers.try_emplace(&band);
        if (isNew) {
            for (const Object& object : band.objects)
                if (object.kind == ObjectKind::Text && object.grow)
                    entry->second.push_back({&object, {object.style, object.rect.width()}, {}});
            std::ranges::sort(entry->second, {}, [](const Grower& grower) { return grower.object->rect.bottom(); });
        }
        return entry->second;
    }

    double extraHeight(Grower& grower, const Context& context)
    {
        const Object& object = *grower.object;
        const Text text = evaluator.text(object, context);
        if (grower.gauge.fits(text.string))
            return 0;
        double& height = grower.heights[text.string];
        if (height == 0)
            height = TextBlock(text, object.style, object.rect.width()).height();
        constexpr double air = 1;
        return height > object.style.lineSpacing() + tolerance ? height + air - object.rect.height() : 0;
    }

    const Evaluator& evaluator;
    double tallest;
    std::unordered_map<const Band*, std::vector<Grower>> growers;
};

/// The height that is left for a row on the fullest page.
double roomForRows(const Template& layout)
{
    double room = layout.paper.printable().height();
    for (const Band& band : layout.bands)
        if (band.kind <= BandKind::GroupHeader || band.kind == BandKind::PageFooter)
            room -= band.height;
    if (const Band* data = layout.enclosing(BandKind::Data))
        room -= 2 * data->inset;
    return room;
}

/// Walks the data and gathers bands into blocks that should share a page: a row with the headers before it and with
/// the details and footers after it.
class Paginator {
public:
    Paginator(const Template& layout, const Evaluator& evaluator, const Progress& progress)
        : layout(layout), evaluator(evaluator), progress(progress), measurer(evaluator, roomForRows(layout)),
          groupHeaders(layout.bandsOf(BandKind::GroupHeader)),
          groupFooters(layout.bandsOf(BandKind::GroupFooter)), all{0, evaluator.rowCount()},
          bottom(layout.paper.printable().bottom())
    {
        if (const Band* data = layout.enclosing(BandKind::Data))
            inset = data->inset;
        if (const Band* footer = layout.band(BandKind::PageFooter))
            bottom -= footer->height;
    }

    std::vector<Page> run()
    {
        startPage(0);
        addGroups(0, all);
        add(layout.band(BandKind::Summary), {.rows = all, .row = std::max(all.end - 1, 0)}, 0);
        placeBlock();
        finishPage();
        return std::move(pages);
    }

private:
    struct Item {
        PlacedBand placed;
        /// How many headers enclose it, and are repeated when it starts a page.
        std::size_t depth;
    };

    void addGroups(std::size_t level, RowRange rows)
    {
        if (level == groupHeaders.size()) {
            for (int row = rows.first; row < rows.end; ++row)
                addRow(row, row - rows.first + 1);
            return;
        }
        const Band* header = groupHeaders[level];
        const std::size_t fromInnermost = groupHeaders.size() - 1 - level;
        const Band* footer = fromInnermost < groupFooters.size() ? groupFooters[fromInnermost] : nullptr;
        for (RowRange group{rows.first, rows.first}; group.end < rows.end; group.first = group.end) {
            const QString key = evaluator.key(group.first, header->by);
            while (group.end < rows.end && evaluator.key(group.end, header->by) == key)
                ++group.end;
            startBlock();
            add(header, {.rows = group, .row = group.first}, level);
            addGroups(level + 1, group);
            add(footer, {.rows = group, .row = group.end - 1}, level + 1);
        }
    }

    void addRow(int row, int line)
    {
        const Context context{.rows = {row, row + 1}, .row = row, .line = line};
        const std::size_t depth = groupHeaders.size();
        startBlock();
        add(layout.band(BandKind::Data), context, depth);
        blockHasRow = true;

        if (const Band* detail = layout.band(BandKind::Detail)) {
            const Band* header = layout.band(BandKind::DetailHeader);
            const auto& detailRows = evaluator.detailRows(row);
            if (!detailRows.empty())
                add(header, context, depth);
            int detailLine = 0;
            for (const int detailRow : detailRows)
                add(detail, {context.rows, row, detailRow, ++detailLine}, header ? depth + 1 : depth);
        }
        add(layout.band(BandKind::DetailFooter), context, depth);
    }

    void add(const Band* band, const Context& context, std::size_t depth)
    {
        if (band)
            block.push_back({measurer.measure(*band, context), depth});
    }

    void startBlock()
    {
        if (std::exchange(blockHasRow, false))
            placeBlock();
    }

    void placeBlock()
    {
        // A frame that is still open closes first, and the block's own takes an inset above and below.
        double height = frameTop ? inset : 0;
        bool framed = false;
        bool wantsNewPage = false;
        for (const Item& item : block) {
            height += item.placed.height();
            framed |= isFramed(item.placed);
            wantsNewPage |= item.placed.band->newPage;
        }
        wantsNewPage |= !fits(height + (framed ? 2 * inset : 0));

        for (const Item& item : block) {
            openHeaders.resize(std::min(item.depth, openHeaders.size()));
            if ((std::exchange(wantsNewPage, false) || !fits(item.placed)) && pageHasBody) {
                finishPage();
                startPage(item.placed.context.row);
            }
            placeInBody(item.placed);
        }
        block.clear();
    }

    void placeInBody(const PlacedBand& placed)
    {
        put(placed);
        const BandKind kind = placed.band->kind;
        if (kind == BandKind::GroupHeader || kind == BandKind::DetailHeader)
            openHeaders.push_back(placed);
        // Breaking the page under a lone header would gain nothing.
        pageHasBody |= kind != BandKind::GroupHeader;
        if (kind == BandKind::Data) {
            if (pageRows.first == pageRows.end)
                pageRows.first = placed.context.row;
            pageRows.end = placed.context.row + 1;
        }
    }

    bool fits(double height) const { return y + height <= bottom + tolerance; }

    /// With the insets of the frames that the band closes, opens or stands in.
    bool fits(const PlacedBand& placed) const
    {
        const auto [closes, opens] = frameChange(placed);
        return fits((closes + opens + isFramed(placed)) * inset + placed.height());
    }

    bool isFramed(const PlacedBand& placed) const { return layout.enclosing(placed.band->kind) != nullptr; }

    struct FrameChange {
        bool closes;
        bool opens;
    };
    /// Each data row has a frame of its own, which the bands that it leads open again on the next page.
    FrameChange frameChange(const PlacedBand& placed) const
    {
        const bool framed = isFramed(placed);
        const bool opens = framed && (!frameTop || placed.band->kind == BandKind::Data);
        return {frameTop && (!framed || opens), opens};
    }

    void put(PlacedBand placed, bool repeated = false)
    {
        const auto [closes, opens] = frameChange(placed);
        if (closes)
            closeFrame();
        if (opens) {
            frameTop = y;
            y += inset;
        }
        placed.top = y;
        placed.repeated = repeated;
        y += placed.height();
        pages.back().bands.push_back(std::move(placed));
    }

    void closeFrame()
    {
        y += inset;
        pages.back().frames.push_back({0, *frameTop, layout.paper.printable().width(), y - *frameTop});
        frameTop.reset();
    }

    void startPage(int row)
    {
        if (progress)
            progress(row, all.end);
        const bool first = pages.empty();
        pages.emplace_back();
        y = layout.paper.printable().top();
        pageRows = {row, row};
        pageHasBody = false;

        const Context context{.rows = all, .row = row};
        if (const Band* title = layout.band(BandKind::Title); title && first)
            put(measurer.measure(*title, context));
        if (const Band* header = layout.band(BandKind::PageHeader))
            put(measurer.measure(*header, context), !first);
        for (const PlacedBand& header : openHeaders)
            put(header, true);
    }

    void finishPage()
    {
        if (frameTop)
            closeFrame();
        y = bottom;
        if (const Band* footer = layout.band(BandKind::PageFooter))
            put({.band = footer, .context = {.rows = pageRows, .row = std::max(pageRows.first, pageRows.end - 1)}});
    }

    const Template& layout;
    const Evaluator& evaluator;
    const Progress& progress;
    BandMeasurer measurer;
    const std::vector<const Band*> groupHeaders;
    const std::vector<const Band*> groupFooters;
    const RowRange all;

    std::vector<Item> block;
    bool blockHasRow = false;
    std::vector<PlacedBand> openHeaders;

    std::vector<Page> pages;
    double y = 0;
    double bottom;
    /// Of the data band's frame, when it has one.
    double inset = 0;
    /// Where the frame that is open on this page begins.
    std::optional<double> frameTop;
    RowRange pageRows;
    bool pageHasBody = false;
};

} // namespace

void Stretch::grow(const QRectF& rect, double extra, double mostInAll)
{
    const double shift = std::min(shiftAt(rect.top()) + extra, mostInAll);
    if (shift > total())
        steps.push_back({rect.bottom(), shift});
}

QRectF Stretch::applied(const QRectF& rect) const
{
    return rect.adjusted(0, shiftAt(rect.top()), 0, shiftAt(rect.bottom()));
}

double Stretch::shiftAt(double y) const
{
    double shift = 0;
    for (const Step& step : steps)
        if (step.y <= y + tolerance)
            shift = step.shift;
    return shift;
}

std::vector<Page> paginate(const Template& layout, const Evaluator& evaluator, const Progress& progress)
{
    std::vector<Page> pages = Paginator(layout, evaluator, progress).run();
    int number = 0;
    for (Page& page : pages) {
        ++number;
        for (PlacedBand& placed : page.bands) {
            placed.context.page = number;
            placed.context.pageCount = int(pages.size());
        }
    }
    return pages;
}

} // namespace report
