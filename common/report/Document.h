#pragma once

#include "report/Progress.h"
#include "report/Report.h"

#include <memory>

namespace report {

/// A report laid out on pages, which are counted from 0. Copies share it.
class Document {
public:
    /// A text as it was printed.
    struct Cell {
        const Object* object;
        QString text;
        /// A number where the text shows nothing else.
        Value value;
    };
    /// The texts that stand side by side, from right to left.
    struct Line {
        BandKind band;
        /// Page furniture: a footer, or a header that an earlier page has shown.
        bool repeated;
        std::vector<Cell> cells;
    };

    explicit Document(Report report, const Progress& progress = {});

    const Report& report() const;
    const Paper& paper() const { return report().layout().paper; }
    int pageCount() const;
    /// No band was printed at all.
    bool isBlank() const;

    /// The painter's unit is the millimetre, and its origin the paper's top left corner.
    void paint(QPainter& painter, int page) const;
    QImage image(int page, double dotsPerInch = 110) const;

    std::vector<Line> lines(int page) const;
    /// A line of text for each printed line, with tabs between its cells.
    QString text(int page) const;
    QString text() const;

private:
    struct Content;
    std::shared_ptr<Content> content;
};

} // namespace report
