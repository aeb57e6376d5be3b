#pragma once

#include "report/template/Style.h"

#include <QMap>
#include <QMarginsF>
#include <QRectF>

#include <vector>

namespace report {

/// How a value becomes text: as it is, with thousands separators, in Persian words, or as yes and no.
enum class Format { Plain, Money, Words, Flag };

enum class ObjectKind { Text, Line, Box, Picture };

struct Object {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    /// Millimetres within the band. As on a Persian page, x runs from the right margin to the left.
    QRectF rect;
    /// A text with its [placeholders], or the source of a picture: a file in `Files`, or "data:" and Base64.
    QString text;
    Style style;
    /// For the placeholders that name no format of their own.
    Format format = Format::Plain;
    /// Printed in place of a value of 0, unless empty.
    QString zero;
    /// A text that does not fit makes the band taller; otherwise it is printed smaller.
    bool grow = false;

    bool operator==(const Object&) const = default;
};

/// In the order in which bands stand on a page.
enum class BandKind {
    Title,
    PageHeader,
    GroupHeader,
    Data,
    DetailHeader,
    Detail,
    DetailFooter,
    GroupFooter,
    Summary,
    PageFooter
};

struct Band {
    BandKind kind = BandKind::Data;
    double height = 0;
    std::vector<Object> objects;
    /// Data and detail: printed once for each row of this dataset. A data band without one takes the first.
    QString dataset;
    /// Group header: the fields whose change starts a group. Detail: the fields it shares with its master row.
    QStringList by;
    /// Group header and data: each group or row starts a page.
    bool newPage = false;
    /// Data and detail: even rows are shaded.
    bool striped = false;
    /// Data: drawn around this band and the bands that it leads, on each page where they stand (a style without
    /// frame or fill draws nothing).
    Style frame;
    /// Data: the room between that frame and what stands within it.
    double inset = 0;

    /// A data band that sets its rows and the bands that it leads apart from the rest of the page.
    bool encloses() const { return inset > 0 || frame.frame || frame.fill.isValid(); }
    bool operator==(const Band&) const = default;
};

/// A data band, its detail header, details and detail footer: the bands within a data band's frame.
inline bool isLedByData(BandKind kind)
{
    return kind >= BandKind::Data && kind <= BandKind::DetailFooter;
}

/// Millimetres.
struct Paper {
    QSizeF size{210, 297};
    QMarginsF margins{10, 10, 10, 10};

    QRectF printable() const { return QRectF(QPointF(), size).marginsRemoved(margins); }
    bool operator==(const Paper&) const = default;
};

struct PaperSize {
    QString name;
    QString caption;
    QSizeF size;
};
const std::vector<PaperSize>& paperSizes();

struct Template {
    Paper paper;
    /// Sorted by kind. Group headers run from the outermost group inwards, and group footers from the innermost out.
    std::vector<Band> bands;
    /// By dataset, the fields that the designer offers beside those already in use.
    QMap<QString, QStringList> fields;

    /// The first band of a kind, or null.
    const Band* band(BandKind kind) const;
    /// The data band, when it encloses bands of this kind; otherwise null.
    const Band* enclosing(BandKind kind) const;
    std::vector<const Band*> bandsOf(BandKind kind) const;
    /// Adds a band after the others of its kind and returns its index.
    int add(Band band);

    bool operator==(const Template&) const = default;
};

} // namespace report
