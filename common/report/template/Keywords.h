#pragma once

#include "report/template/Template.h"

namespace report {

// The words that stand for enumerators in a template file, in the order of the enumerators.
inline const QStringList alignWords = {"right", "center", "left", "justify"};
inline const QStringList verticalAlignWords = {"top", "middle", "bottom"};
inline const QStringList sideWords = {"top", "right", "bottom", "left"};
inline const QStringList formatWords = {"plain", "money", "words", "flag"};
inline const QStringList objectWords = {"text", "line", "box", "picture"};
inline const QStringList bandWords = {"title",  "pageHeader",   "groupHeader", "data",    "detailHeader",
                                      "detail", "detailFooter", "groupFooter", "summary", "pageFooter"};

inline const QMap<QString, QColor> colorWords = {
    {"none", QColor()},      {"ink", palette::ink},   {"muted", palette::muted},   {"accent", palette::accent},
    {"rule", palette::rule}, {"tint", palette::tint}, {"stripe", palette::stripe},
};

} // namespace report
