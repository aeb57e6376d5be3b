#pragma once

#include "report/template/JsonNode.h"
#include "report/template/Template.h"

namespace report {

/// Reads the bands of a template file, and works out where the objects of their "rows" stand.
class BandReader {
public:
    /// `styles` are the file's own; `width` lies between the margins. The rows of the bands that the data band leads
    /// keep `inset` from its sides, within its frame.
    BandReader(JsonNode styles, double width, double inset) : styles_(std::move(styles)), width_(width), inset_(inset)
    {
    }

    Band read(const JsonNode& node);

private:
    void applyStyle(Style& style, const JsonNode& node) const;
    /// The frame that a data band draws around the bands it leads: only the parts of a style that a frame has.
    Style frameOf(const JsonNode& node) const;
    Object objectOf(const JsonNode& node, const Style& inherited) const;

    /// The height that an element asks for: a gap, a cell, a row of cells or a stack of rows.
    double heightOf(const JsonNode& element, Style style) const;
    void place(const JsonNode& element, const QRectF& rect, Style style);
    void placeCells(const JsonNode& cells, const QRectF& rect, const Style& style, double gap);
    /// Returns the bottom of the last row.
    double placeRows(const JsonNode& rows, QRectF rect, const Style& style);

    JsonNode styles_;
    double width_;
    double inset_;
    std::vector<Object> objects_;
};

} // namespace report
