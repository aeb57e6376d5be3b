#pragma once

#include "report/Progress.h"
#include "report/layout/Evaluator.h"

namespace report {

/// How a band gives way to its growing texts: whatever lies below one moves down, whatever spans it gets taller.
class Stretch {
public:
    /// Asks for `extra` more height for a rectangle. Rectangles must come in the order of their lower edges.
    void grow(const QRectF& rect, double extra, double mostInAll);
    QRectF applied(const QRectF& rect) const;
    double total() const { return steps.empty() ? 0 : steps.back().shift; }

private:
    struct Step {
        double y;
        double shift;
    };
    double shiftAt(double y) const;

    std::vector<Step> steps;
};

/// One printing of a band. Its texts are made when it is painted, which keeps a long document small.
struct PlacedBand {
    const Band* band = nullptr;
    Context context;
    /// Millimetres from the top of the paper.
    double top = 0;
    Stretch stretch;
    /// A header that is only there because its rows run on over a page break.
    bool repeated = false;

    double height() const { return band->height + stretch.total(); }
};

struct Page {
    std::vector<PlacedBand> bands;
    /// Where the data band's frame stands on this page, once for each row that it encloses here; laid out as the
    /// objects of a band that starts at the top of the paper.
    std::vector<QRectF> frames;
};

/// Lays the report's bands out on pages; there is always at least one.
std::vector<Page> paginate(const Template& layout, const Evaluator& evaluator, const Progress& progress);

} // namespace report
