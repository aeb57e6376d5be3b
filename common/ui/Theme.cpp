#include "ui/Theme.h"

#include "core/Text.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace theme {
namespace {

constexpr auto styleSheet = R"(
QToolTip { background: @text; color: white; border: none; padding: 4px 8px; }

QLabel[role="caption"], QLabel[role="hint"] { color: @muted; }
QLabel[role="value"], QLabel[role="status"] { font-weight: bold; }
QLabel[role="heading"] { font-weight: bold; color: @accent; }
QLabel[role="title"] { font-size: 20px; font-weight: bold; }
QLabel[role="picture"] { background: @stripe; border: 1px solid @line; border-radius: 6px; }
QLabel[verdict="invalid"] { color: @red; }
QLabel[balance] { border: 2px solid @line; border-radius: 4px; padding: 2px 6px; }
QLabel[balance="owing"] { border-color: #ff0000; background: #fff5f5; }
QLabel[balance="overpaid"] { border-color: #ffff00; background: #fffde7; }
QLabel[balance="even"] { border-color: #008000; background: #f3faf5; }
QLabel:disabled { color: @faint; }
QFrame[role="card"] { background: @surface; border: 1px solid @line; border-radius: 8px; }
QFrame[role="rule"] { background: @line; border: none; }
QScrollArea, QScrollArea > QWidget > QWidget[role="scrolled"] { background: transparent; border: none; }

QLineEdit, QComboBox, QAbstractSpinBox, QPlainTextEdit {
    background: @surface; border: 1px solid @edge; border-radius: 5px; padding: 0 4px;
    selection-background-color: @accent; selection-color: white;
}
QLineEdit, QComboBox, QAbstractSpinBox { min-height: 26px; max-height: 26px; }
QComboBox QLineEdit, QAbstractSpinBox QLineEdit { border: none; background: transparent; }
QLineEdit[verdict="valid"], QComboBox[verdict="valid"], QPlainTextEdit[verdict="valid"] { border-color: @green; }
QLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus, QPlainTextEdit:focus {
    border-color: @accent; background: @focus;
}
QLineEdit[verdict="invalid"], QComboBox[verdict="invalid"], QAbstractSpinBox[verdict="invalid"],
QPlainTextEdit[verdict="invalid"] { border-color: @red; background: #fff5f5; }
QLineEdit[access="read"], QPlainTextEdit[access="read"] { background: @stripe; }
QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled, QPlainTextEdit:disabled {
    background: @window; border-color: @line; color: @muted;
}
QComboBox { combobox-popup: 0; }
QComboBox::drop-down { border: none; width: 22px; }
QComboBox::down-arrow { image: url(@down); width: 12px; height: 12px; }
QComboBox QAbstractItemView { border: 1px solid @edge; border-radius: 0; outline: none; }
QComboBox QAbstractItemView::item { min-height: 26px; padding: 0 4px; border: none; }
QComboBox QAbstractItemView::item:selected { background: @tint; color: @text; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { border: none; width: 20px; }
QAbstractSpinBox::up-arrow { image: url(@up); width: 10px; height: 10px; }
QAbstractSpinBox::down-arrow { image: url(@down); width: 10px; height: 10px; }

QPushButton, QToolButton[role="side"] {
    background: @surface; border: 1px solid @edge; border-radius: 5px; outline: none;
}
QPushButton { min-height: 28px; min-width: 56px; padding: 0 12px; }
QToolButton { background: transparent; border: 1px solid transparent; border-radius: 5px; padding: 2px 5px; }
QToolButton[role="side"] { padding: 0; min-width: 26px; min-height: 26px; max-height: 26px; }
QPushButton:hover, QToolButton:hover, QToolButton:checked { background: @tint; }
QPushButton:focus, QToolButton:focus { border-color: @accent; background: @tint; }
QPushButton:pressed, QToolButton:pressed { background: @line; }
QPushButton[tone="danger"] { color: @red; }
QPushButton[tone="main"], QToolButton[tone="main"] {
    background: @accent; border-color: @accent; color: white; font-weight: bold;
}
QPushButton[tone="main"]:hover, QPushButton[tone="main"]:focus, QToolButton[tone="main"]:hover {
    background: @deep; border-color: @text;
}
QPushButton:disabled, QToolButton[tone="main"]:disabled { background: @window; border-color: @line; color: @faint; }
QToolButton[role="menu"] { padding-left: 18px; }
QPushButton::menu-indicator, QToolButton::menu-indicator {
    image: url(@down); width: 10px; height: 10px; subcontrol-position: right center; right: 4px;
}

#SolarCalendar { background: @surface; border: 1px solid @edge; }
QToolButton[day="outside"] { color: @faint; }
QToolButton[day="holiday"] { color: @red; }
QToolButton[day="today"] { border-color: @accent; }
QToolButton[day="chosen"] { background: @accent; color: white; }

QTabWidget::pane { border: none; border-top: 1px solid @line; top: -1px; }
QTabBar { outline: none; qproperty-drawBase: 0; }
QTabBar::tab { background: transparent; color: @muted; border-bottom: 2px solid transparent; padding: 5px 14px; }
QTabBar::tab:hover { color: @text; border-bottom-color: @edge; }
QTabBar::tab:selected { color: @accent; border-bottom-color: @accent; }
QTabBar::tab:disabled { color: @faint; }

QTableView, QTreeView, QListView {
    background: @surface; alternate-background-color: @stripe; border: 1px solid @line; gridline-color: #e9eef2;
    selection-background-color: @tint; selection-color: @text;
}
QTableView:focus, QTreeView:focus, QListView:focus { border-color: #8fb9dc; }
QFrame[role="grid"] { background: @surface; border: 1px solid @line; }
QFrame[role="grid"] QTableView { border: none; }
QTreeView::item { min-height: 24px; }
QLabel[role="fieldHint"] { background: @red; color: white; border-radius: 4px; padding: 3px 8px; }
QLabel[role="toast"] { background: @text; color: white; border-radius: 6px; padding: 8px 16px; }
QHeaderView { background: @header; }
QHeaderView::section, QTableCornerButton::section {
    background: @header; color: @text; border: none; border-bottom: 1px solid @line; border-left: 1px solid @line;
    padding: 2px 6px;
}

QScrollBar { background: transparent; border: none; }
QScrollBar:vertical { width: 12px; }
QScrollBar:horizontal { height: 12px; }
QScrollBar::handle { background: @edge; border-radius: 4px; margin: 2px; }
QScrollBar::handle:vertical { min-height: 28px; }
QScrollBar::handle:horizontal { min-width: 28px; }
QScrollBar::handle:hover { background: @faint; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page, QSplitter::handle { background: transparent; }

QMenuBar { background: @surface; border-bottom: 1px solid @line; padding: 2px 4px; }
QMenuBar::item { background: transparent; padding: 4px 10px; border-radius: 5px; }
QMenu { background: @surface; border: 1px solid @edge; padding: 4px; }
QMenu::item { padding: 4px 16px; border-radius: 4px; }
QMenu::item:selected, QMenuBar::item:selected { background: @tint; color: @text; }
QMenu::item:disabled, QMenuBar::item:disabled { color: @faint; }
QMenu::separator { height: 1px; background: @line; margin: 4px 8px; }
QStatusBar { background: @surface; border-top: 1px solid @line; }
QStatusBar::item { border: none; }
QWidget[role="statusbar"] { background: @surface; border-top: 1px solid @line; }
QWidget[role="statusbar"] QLabel, QWidget[role="statusbar"] QAbstractButton { font-size: 12px; }
QWidget[role="banner"] { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 @deep, stop: 1 @accent); }
QWidget[role="banner"] QLabel, QWidget[role="banner"] QToolButton { color: white; }
QWidget[role="banner"] QLabel[role="heading"] { color: white; font-size: 15px; }
QWidget[role="banner"] QLabel[role="caption"] { color: @tint; }
QWidget[role="banner"] QToolButton:hover { background: @accent; }
QWidget[role="banner"] QToolButton:disabled { color: @faint; }
QWidget[role="banner"] QFrame[role="rule"] { background: @faint; }

QProgressBar { background: @line; border: none; border-radius: 4px; min-height: 8px; max-height: 8px; }
QProgressBar::chunk { background: @accent; border-radius: 4px; }
)";

constexpr QColor edge{0xbf, 0xc9, 0xd3};
constexpr QColor faint{0x9a, 0xa5, 0xb1};

/// Icons are read straight from the Breeze folders, so that they do not depend on the desktop or on there being one.
QString iconFile(const QString& name)
{
    static const QStringList themes =
        QStringList{QCoreApplication::applicationDirPath() + "/icons/breeze", "/usr/share/icons/breeze"} +
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons/breeze", QStandardPaths::LocateDirectory);
    for (const QString& theme : themes) {
        for (const char* folder : {"actions/16", "actions/22", "status/64", "status/22", "places/16", "devices/16",
                                   "mimetypes/16", "preferences/32", "apps/48"}) {
            const QString file = QString("%1/%2/%3.svg").arg(theme, folder, name);
            if (QFile::exists(file))
                return file;
        }
    }
    return {};
}

QString filledStyleSheet()
{
    const std::pair<const char*, QColor> colours[] = {{"@text", text},
                                                      {"@muted", muted},
                                                      {"@faint", faint},
                                                      {"@window", window},
                                                      {"@surface", surface},
                                                      {"@stripe", stripe},
                                                      {"@line", line},
                                                      {"@edge", edge},
                                                      {"@accent", accent},
                                                      {"@tint", accentTint},
                                                      {"@green", green},
                                                      {"@red", red},
                                                      {"@deep", accent.darker(125)},
                                                      {"@header", QColor(0xea, 0xef, 0xf4)},
                                                      {"@focus", QColor(0xf5, 0xfa, 0xff)}};
    QString sheet = styleSheet;
    for (const auto& [name, colour] : colours)
        sheet.replace(name, colour.name());
    return sheet.replace("@down", iconFile("arrow-down")).replace("@up", iconFile("arrow-up"));
}

QPalette palette()
{
    QPalette palette(surface, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, faint);
    }
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, stripe);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, surface);
    palette.setColor(QPalette::PlaceholderText, faint);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

/// Fusion, with flat tick boxes and radio buttons wherever they appear: in forms, grids and trees.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck)
            drawMark(*option, *painter, false);
        else if (element == PE_IndicatorRadioButton)
            drawMark(*option, *painter, true);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static void drawMark(const QStyleOption& option, QPainter& painter, bool round)
    {
        const bool marked = option.state & (State_On | State_NoChange);
        const QColor ink = option.state & State_Enabled ? accent : faint;
        const QPointF centre = QRectF(option.rect).center();
        const qreal radius = round ? 6.5 : 3;

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(centre);
        painter.setPen(marked || option.state & State_HasFocus ? ink : faint);
        painter.setBrush(marked ? ink : surface);
        painter.drawRoundedRect(QRectF(-6.5, -6.5, 13, 13), radius, radius);
        painter.setPen(QPen(surface, round ? 5 : 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (option.state & State_NoChange)
            painter.drawLine(QPointF(-3, 0), QPointF(3, 0));
        else if (marked && round)
            painter.drawPoint(QPointF());
        else if (marked)
            painter.drawPolyline(QPolygonF({{-3.2, 0.2}, {-1, 2.6}, {3.3, -2.6}}));
        painter.restore();
    }
};

} // namespace

void apply()
{
    QFont font({"Noto Sans Arabic UI", "Noto Sans"});
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferNoHinting); // hinting runs the dots of a letter together
    QApplication::setStyle(new Style);
    QApplication::setFont(font);
    QApplication::setPalette(palette());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    qApp->setStyleSheet(filledStyleSheet());
}

QIcon icon(const QString& name)
{
    return icon(name, QColor());
}

QIcon icon(const QString& name, const QColor& colour)
{
    static QHash<QString, QIcon> known;
    const QString key = colour.isValid() ? name + colour.name() : name;
    if (name.isEmpty() || known.contains(key))
        return known.value(key);

    const QIcon plain(iconFile(name));
    if (plain.isNull() || !colour.isValid())
        return known[key] = plain;

    QIcon tinted;
    for (const int size : {16, 32, 128}) {
        for (const auto mode : {QIcon::Normal, QIcon::Disabled}) {
            QPixmap picture = plain.pixmap(size);
            QPainter painter(&picture);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(picture.rect(), mode == QIcon::Normal ? colour : faint);
            painter.end();
            tinted.addPixmap(picture, mode);
        }
    }
    return known[key] = tinted;
}

void setState(QWidget* widget, const char* property, const QString& value)
{
    if (widget->property(property).toString() == value)
        return;
    widget->setProperty(property, value);
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QString oneLine(const QFontMetrics& metrics, const QString& text, int width)
{
    const QString shown = isolatedRuns(text.simplified());
    if (metrics.horizontalAdvance(shown) <= width)
        return shown;
    // Qt would cut inside a run and leave the ellipsis on the wrong side of "14:0": cut only between runs.
    constexpr QChar runStart(0x2066), runEnd(0x2069), ellipsis(0x2026);
    std::vector<qsizetype> cuts;
    bool inRun = false;
    for (qsizetype place = 0; place < shown.size(); ++place) {
        if (!inRun || shown[place] == runStart)
            cuts.push_back(place);
        inRun = shown[place] == runStart || (inRun && shown[place] != runEnd);
    }
    const auto cutAt = [&](qsizetype cut) { return shown.left(cut).trimmed() + ellipsis; };
    const auto fits = std::partition_point(
        cuts.begin(), cuts.end(), [&](qsizetype cut) { return metrics.horizontalAdvance(cutAt(cut)) <= width; });
    return fits == cuts.begin() ? QString(ellipsis) : cutAt(*std::prev(fits));
}

} // namespace theme
