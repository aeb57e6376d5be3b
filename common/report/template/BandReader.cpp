#include "report/template/BandReader.h"

#include "report/template/Keywords.h"

#include <algorithm>

namespace report {
namespace {

const QStringList styleKeys = {"font",   "size",  "bold",       "highlight",  "color",  "fill",   "align",
                               "valign", "frame", "frameColor", "frameWidth", "dashed", "radius", "padding"};
const QStringList elementKeys = styleKeys + QStringList{"style", "at", "width", "height"};
const QStringList objectKeys = elementKeys + objectWords + QStringList{"name", "format", "zero", "grow"};
const QStringList bandKeys = {"band", "dataset", "by", "newPage", "striped", "height", "rows", "objects"};
const QStringList frameKeys = {"style", "inset", "frame", "frameColor", "frameWidth", "dashed", "radius", "fill"};

constexpr double lineRowHeight = 2;

QColor colorOf(const JsonNode& node, const QColor& fallback)
{
    if (!node.exists())
        return fallback;
    if (colorWords.contains(node.text()))
        return colorWords[node.text()];
    if (!QColor::isValidColorName(node.text()))
        node.fail();
    return QColor::fromString(node.text());
}

int sidesOf(const JsonNode& node, int fallback)
{
    if (!node.exists())
        return fallback;
    if (node.text() == "all")
        return AllSides;
    int sides = 0;
    if (node.text() != "none")
        for (const QString& word : node.text().split(' '))
            sides |= 1 << node.positionIn(sideWords, word);
    return sides;
}

void applyProperties(Style& style, const JsonNode& node)
{
    style.font = node["font"].text(style.font);
    style.size = std::max(1.0, node["size"].length(style.size));
    style.bold = node["bold"].flag(style.bold);
    style.highlight = node["highlight"].flag(style.highlight);
    style.color = colorOf(node["color"], style.color);
    style.fill = colorOf(node["fill"], style.fill);
    style.align = node["align"].choice(alignWords, style.align);
    style.verticalAlign = node["valign"].choice(verticalAlignWords, style.verticalAlign);
    style.frame = sidesOf(node["frame"], style.frame);
    style.frameColor = colorOf(node["frameColor"], style.frameColor);
    style.frameWidth = node["frameWidth"].length(style.frameWidth);
    style.dashed = node["dashed"].flag(style.dashed);
    style.radius = node["radius"].length(style.radius);
    style.padding = node["padding"].length(style.padding);
}

/// A number stands for a gap of that size; anything else may state its size under `key`.
std::optional<double> statedSize(const JsonNode& element, const QString& key)
{
    const JsonNode size = element.isNumber() ? element : element[key];
    return size.exists() ? std::optional(size.length()) : std::nullopt;
}

} // namespace

Band BandReader::read(const JsonNode& node)
{
    const auto kind = node["band"].choice(bandWords, BandKind::Data);
    node.allowOnly(kind == BandKind::Data ? bandKeys + frameKeys : bandKeys);
    Band band{.kind = kind,
              .dataset = node["dataset"].text(),
              .by = node["by"].texts(),
              .newPage = node["newPage"].flag(),
              .striped = node["striped"].flag(),
              .frame = frameOf(node),
              .inset = node["inset"].length()};

    const double inset = isLedByData(kind) ? inset_ : 0;
    double bottom = placeRows(node["rows"], {inset, 0, width_ - 2 * inset, 0}, {});
    for (const JsonNode& item : node["objects"].items()) {
        const auto at = item["at"].lengths(4);
        place(item, {at[0], at[1], at[2], at[3]}, {});
        bottom = std::max(bottom, at[1] + at[3]);
    }
    band.height = node["height"].length(bottom);
    band.objects = std::exchange(objects_, {});
    return band;
}

void BandReader::applyStyle(Style& style, const JsonNode& node) const
{
    for (const QString& name : node["style"].text().split(' ', Qt::SkipEmptyParts)) {
        // A file's style refines the built-in one of its name.
        const bool builtIn = applyBuiltInStyle(style, name);
        const JsonNode own = styles_[name];
        if (!builtIn && !own.exists())
            node["style"].fail("سبک ناشناخته");
        own.allowOnly(styleKeys);
        applyProperties(style, own);
    }
    applyProperties(style, node);
}

Style BandReader::frameOf(const JsonNode& node) const
{
    Style style;
    applyStyle(style, node);
    return {.fill = style.fill,
            .frame = style.frame,
            .frameColor = style.frameColor,
            .frameWidth = style.frameWidth,
            .dashed = style.dashed,
            .radius = style.radius};
}

Object BandReader::objectOf(const JsonNode& node, const Style& inherited) const
{
    if (node.isText())
        return {.text = node.text(), .style = inherited};

    node.allowOnly(objectKeys);
    Object object{.name = node["name"].text(),
                  .text = node["picture"].text(node["text"].text()),
                  .style = inherited,
                  .format = node["format"].choice(formatWords, Format::Plain),
                  .zero = node["zero"].text(),
                  .grow = node["grow"].flag()};
    for (const ObjectKind kind : {ObjectKind::Line, ObjectKind::Box, ObjectKind::Picture})
        if (node[objectWords[int(kind)]].exists())
            object.kind = kind;
    applyStyle(object.style, node);
    return object;
}

double BandReader::heightOf(const JsonNode& element, Style style) const
{
    if (const auto stated = statedSize(element, "height"))
        return *stated;
    if (element["line"].exists())
        return lineRowHeight;

    if (const JsonNode rows = element["rows"]; rows.exists()) {
        double height = 2 * element["inset"].length();
        for (const JsonNode& row : rows.items())
            height += heightOf(row, style);
        return height;
    }

    applyStyle(style, element);
    const JsonNode cells = element.isArray() ? element : element["cells"];
    if (!cells.exists())
        return style.rowHeight();
    double height = 0;
    for (const JsonNode& cell : cells.items())
        if (!cell.isNumber())
            height = std::max(height, heightOf(cell, style));
    return height;
}

void BandReader::place(const JsonNode& element, const QRectF& rect, Style style)
{
    if (element.isNumber())
        return;

    if (element.isArray()) {
        placeCells(element, rect, style, 0);
    } else if (element["cells"].exists()) {
        element.allowOnly(elementKeys + QStringList{"cells", "gap"});
        applyStyle(style, element);
        placeCells(element["cells"], rect, style, element["gap"].length());
    } else if (element["rows"].exists()) {
        element.allowOnly(elementKeys + QStringList{"rows", "inset"});
        Object box{.kind = ObjectKind::Box, .rect = rect};
        applyStyle(box.style, element);
        if (box.style.frame || box.style.fill.isValid())
            objects_.push_back(box);
        const double inset = element["inset"].length();
        placeRows(element["rows"], rect.adjusted(inset, inset, -inset, -inset), style);
    } else {
        objects_.push_back(objectOf(element, style));
        objects_.back().rect = rect;
    }
}

void BandReader::placeCells(const JsonNode& cells, const QRectF& rect, const Style& style, double gap)
{
    const auto items = cells.items();
    double spare = rect.width() + gap;
    int sharers = 0;
    for (const JsonNode& cell : items) {
        const auto width = statedSize(cell, "width");
        spare -= width.value_or(0) + gap;
        sharers += !width;
    }
    if (spare < -0.01)
        cells.fail("خانه ها از سطر پهن ترند");

    double x = rect.x();
    for (const JsonNode& cell : items) {
        const double width = statedSize(cell, "width").value_or(spare / std::max(sharers, 1));
        place(cell, {x, rect.y(), width, rect.height()}, style);
        x += width + gap;
    }
}

double BandReader::placeRows(const JsonNode& rows, QRectF rect, const Style& style)
{
    for (const JsonNode& row : rows.items()) {
        rect.setHeight(heightOf(row, style));
        place(row, rect, style);
        rect.moveTop(rect.bottom());
    }
    return rect.top();
}

} // namespace report
