#include "report/template/ListLayout.h"

#include "report/template/ListTable.h"

namespace report {
namespace {

/// Appends a row in which the texts share the width from `x` on. The first takes `firstShare` times the others'.
void addRow(Band& band, const QStringList& texts, const Style& style, double x, double right, double firstShare = 1)
{
    if (texts.isEmpty())
        return;
    const double share = (right - x) / (double(texts.size()) - 1 + firstShare);
    double width = share * firstShare;
    for (const QString& text : texts) {
        band.objects.push_back(
            {.rect = {x, band.height, width, style.rowHeight()}, .text = text, .style = style, .grow = true});
        x += std::exchange(width, share);
    }
    band.height += style.rowHeight();
}

/// For several people who sign one paper.
void addSignatureBoxes(Band& band, const QStringList& captions, double width)
{
    constexpr double gap = 3;
    constexpr double height = 26;
    const double step = (width + gap) / double(captions.size());
    const double top = band.height + gap;
    for (int place = 0; place < captions.size(); ++place) {
        band.objects.push_back({.rect = {place * step, top, step - gap, height},
                                .text = captions[place],
                                .style = builtInStyle("card center top")});
    }
    band.height = top + height;
}

Object named(const QString& name, const QString& text, const QString& styles, const QRectF& rect)
{
    return {.name = name, .rect = rect, .text = text, .style = builtInStyle(styles), .grow = true};
}

class ListLayout {
public:
    ListLayout(const List& list, const ListTable& table, double width) : list(list), table(table), width(width) {}

    void addTo(Template& layout) const
    {
        // Where each group gets pages of its own, they are handed to different people: all need the masthead.
        const bool handedOut = std::ranges::any_of(list.groups, &Group::newPage);
        Band pageHeader{.kind = BandKind::PageHeader};
        if (handedOut)
            pageHeader = masthead(BandKind::PageHeader);
        else
            layout.add(masthead(BandKind::Title));
        if (list.groups.empty())
            table.addTitles(pageHeader);
        if (!pageHeader.objects.empty())
            layout.add(pageHeader);

        for (const Group& group : list.groups)
            layout.add(groupHeader(group));
        layout.add(data());
        for (auto group = list.groups.rbegin(); group != list.groups.rend(); ++group)
            layout.add(footer(BandKind::GroupFooter, group->sumLabel, group->totals, group->closing));
        layout.add(summary());
        layout.add(pageFooter());
    }

private:
    Band masthead(BandKind kind) const
    {
        const double side = width * 0.24;
        Object title = named("ReportNameText", list.title, "title center", {side, 0, width - 2 * side, 11});
        // A long title looks better smaller than with a word or two on a second line.
        title.grow = false;
        return {.kind = kind,
                .height = 19,
                .objects = {
                    named("CompanyNameText", "[Organization]", "bold", {0, 0, side, 11}),
                    title,
                    named("PrintDateMemo", list.date, "small muted left", {width - side, 0, side, 11}),
                    {.kind = ObjectKind::Line, .rect = {0, 11, width, 1}, .style = builtInStyle("accent")},
                    named("WhereText", list.condition, "small muted", {0, 12.5, width, 5.5}),
                }};
    }

    Band groupHeader(const Group& group) const
    {
        const bool innermost = &group == &list.groups.back();
        const bool outermost = &group == &list.groups.front();
        Band band{.kind = BandKind::GroupHeader, .height = 1.5, .by = group.by, .newPage = group.newPage};
        addRow(band, group.heading, builtInStyle(outermost ? "heading" : "bold"), 0, width);
        if (innermost)
            table.addTitles(band);
        return band;
    }

    Band data() const
    {
        Band band{.kind = BandKind::Data, .dataset = list.dataset, .striped = true};
        table.addValues(band);
        for (const QStringList& line : list.lines)
            addRow(band, line, builtInStyle("small muted"), table.indent(), width, 2);
        band.objects.push_back(
            {.kind = ObjectKind::Box, .rect = {0, 0, width, band.height}, .style = builtInStyle("cell")});
        return band;
    }

    Band footer(BandKind kind, const QString& sumLabel, const QStringList& totals, const QStringList& closing) const
    {
        Band band{.kind = kind, .height = kind == BandKind::Summary && !list.groups.empty() ? 2.0 : 0.0};
        table.addSums(band, sumLabel);
        if (!totals.isEmpty()) {
            const Style style = builtInStyle("entry center");
            band.height += 2;
            band.objects.push_back({.kind = ObjectKind::Box,
                                    .rect = {0, band.height, width, style.rowHeight() + 2},
                                    .style = builtInStyle("panel")});
            band.height += 1;
            addRow(band, totals, style, 0, width);
            band.height += 2;
        }
        if (closing.size() > 2) {
            band.height += 3;
            addRow(band, {closing.first()}, {}, 0, width);
            addSignatureBoxes(band, closing.mid(1), width);
        } else if (!closing.isEmpty()) {
            band.height += 3;
            addRow(band, closing, {}, 0, width, 4);
            band.height += 12;
        }
        return band;
    }

    Band summary() const
    {
        Band band = footer(BandKind::Summary, list.sumLabel, list.totals, list.closing);
        band.objects.push_back(named("FooterMemo", {}, {}, {0, band.height + 2, width, 6}));
        band.height += 8;
        return band;
    }

    Band pageFooter() const
    {
        Band band{.kind = BandKind::PageFooter, .height = 2};
        addRow(band, {list.pageNumber}, builtInStyle("small muted center"), 0, width);
        return band;
    }

    const List& list;
    const ListTable& table;
    double width;
};

} // namespace

Template layOutList(const List& list, Paper paper, const ContentWidth& contentWidth)
{
    ListTable table(list, contentWidth);
    constexpr double tolerableSqueeze = 1.15;
    const bool tooWide = contentWidth && table.naturalWidth() > paper.printable().width() * tolerableSqueeze;
    if ((list.landscape || tooWide) && paper.size.width() < paper.size.height())
        paper.size.transpose();

    const double width = paper.printable().width();
    table.fitTo(width);
    Template layout{.paper = paper};
    ListLayout(list, table, width).addTo(layout);
    return layout;
}

} // namespace report
