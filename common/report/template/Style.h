#pragma once

#include <QColor>
#include <QStringList>

namespace report {

inline constexpr double millimetresPerInch = 25.4;
inline constexpr double millimetresPerPoint = millimetresPerInch / 72;

enum class Align { Right, Center, Left, Justify };
enum class VerticalAlign { Top, Middle, Bottom };
enum Side { TopSide = 1, RightSide = 2, BottomSide = 4, LeftSide = 8, AllSides = 15 };

/// The few colours that all reports share. They stay apart on a black-and-white printer.
namespace palette {
inline constexpr QColor ink{0x1c, 0x24, 0x2b};
inline constexpr QColor muted{0x56, 0x61, 0x6b};
inline constexpr QColor accent{0x0f, 0x5c, 0x63};
inline constexpr QColor rule{0xb9, 0xc6, 0xc9};
inline constexpr QColor tint{0xe3, 0xef, 0xf0};
inline constexpr QColor stripe{0xf4, 0xf7, 0xf8};
} // namespace palette

/// How an object looks. The font size is in points, lengths are in millimetres.
struct Style {
    QString font = "Noto Sans Arabic";
    double size = 9;
    bool bold = false;
    /// Prints the values of fields in bold ink, apart from the words around them.
    bool highlight = false;
    QColor color = palette::ink;
    /// Invalid for none.
    QColor fill;
    Align align = Align::Right;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The framed `Side`s.
    int frame = 0;
    QColor frameColor = palette::rule;
    double frameWidth = 0.2;
    bool dashed = false;
    double radius = 0;
    /// The room between a text and the sides of its object.
    double padding = 1;

    /// From one line of text to the next.
    double lineSpacing() const { return size * millimetresPerPoint * 1.6; }
    /// The height of an object that holds one line comfortably.
    double rowHeight() const;

    bool operator==(const Style&) const = default;
};

/// Lays one of the built-in styles over `style`; false when there is none of that name.
bool applyBuiltInStyle(Style& style, const QString& name);

/// The built-in styles of a list such as "cell center", one over the other.
Style builtInStyle(const QString& names);

} // namespace report
