#include "report/template/Style.h"

#include <cmath>
#include <map>

namespace report {
namespace {

void setFont(Style& style, double size, bool bold, const QColor& color)
{
    style.size = size;
    style.bold = bold;
    style.color = color;
}

void setFrame(Style& style, int sides, const QColor& color, double width)
{
    style.frame = sides;
    style.frameColor = color;
    style.frameWidth = width;
}

void makePanel(Style& style)
{
    style.fill = palette::tint;
    style.radius = 1.5;
    style.padding = 3;
}

void makeEntry(Style& style)
{
    style.color = palette::muted;
    style.highlight = true;
}

const std::map<QString, void (*)(Style&)> builtInStyles = {
    {"right", [](Style& s) { s.align = Align::Right; }},
    {"center", [](Style& s) { s.align = Align::Center; }},
    {"left", [](Style& s) { s.align = Align::Left; }},
    {"top", [](Style& s) { s.verticalAlign = VerticalAlign::Top; }},
    {"bottom", [](Style& s) { s.verticalAlign = VerticalAlign::Bottom; }},
    {"bold", [](Style& s) { s.bold = true; }},
    {"muted", [](Style& s) { s.color = palette::muted; }},
    {"small", [](Style& s) { s.size = 8; }},
    {"large", [](Style& s) { s.size = 11; }},
    {"title", [](Style& s) { setFont(s, 14, true, palette::accent); }},
    {"heading", [](Style& s) { setFont(s, 10.5, true, palette::accent); }},
    {"entry", makeEntry},
    {"panel", makePanel},
    {"amount",
     [](Style& s) {
         makeEntry(s);
         makePanel(s);
         s.size = 11;
         s.align = Align::Center;
     }},
    {"card",
     [](Style& s) {
         setFrame(s, AllSides, palette::accent, 0.35);
         s.radius = 3;
     }},
    {"accent", [](Style& s) { s.frameColor = palette::accent, s.frameWidth = 0.4; }},
    {"cut", [](Style& s) { s.dashed = true, s.frameColor = palette::muted; }},
    {"cell", [](Style& s) { setFrame(s, BottomSide, palette::rule, 0.1); }},
    {"head",
     [](Style& s) {
         setFont(s, s.size, true, palette::accent);
         setFrame(s, BottomSide, palette::accent, 0.35);
         s.fill = palette::tint;
     }},
    {"total",
     [](Style& s) {
         setFrame(s, TopSide, palette::accent, 0.25);
         s.bold = true;
         s.fill = palette::tint;
     }},
};

} // namespace

double Style::rowHeight() const
{
    return std::ceil((lineSpacing() + 0.8) * 2) / 2;
}

bool applyBuiltInStyle(Style& style, const QString& name)
{
    const auto found = builtInStyles.find(name);
    if (found == builtInStyles.end())
        return false;
    found->second(style);
    return true;
}

Style builtInStyle(const QString& names)
{
    Style style;
    for (const QString& name : names.split(' '))
        applyBuiltInStyle(style, name);
    return style;
}

} // namespace report
