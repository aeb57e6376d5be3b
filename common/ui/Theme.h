#pragma once

#include <QColor>
#include <QIcon>

class QWidget;

/// The one place that decides how the programs look.
namespace theme {

/// The spacing scale, in pixels.
inline constexpr int tight = 4;
inline constexpr int gap = 8;
inline constexpr int margin = 12;

/// The smallest display on which every screen fits, and what the main window leaves of it to a page.
inline constexpr QSize display{1366, 768};
inline constexpr QSize pageRoom{1350, 610};
/// What that display leaves to a dialog, beside its title and the desktop's task bar.
inline constexpr QSize dialogRoom{1350, 690};

inline constexpr QColor text{0x1f, 0x29, 0x33};
inline constexpr QColor muted{0x62, 0x70, 0x7e};
inline constexpr QColor window{0xf2, 0xf5, 0xf7};
inline constexpr QColor surface{0xff, 0xff, 0xff};
inline constexpr QColor stripe{0xf7, 0xf9, 0xfb};
inline constexpr QColor line{0xd9, 0xe0, 0xe6};
inline constexpr QColor accent{0x17, 0x69, 0xaa};
inline constexpr QColor accentTint{0xdc, 0xec, 0xf9};
inline constexpr QColor green{0x1b, 0x7f, 0x43};
inline constexpr QColor red{0xcf, 0x24, 0x24};
inline constexpr QColor amber{0xa8, 0x62, 0x00};

/// Quiet backgrounds for rows and headers that show a state.
inline constexpr QColor greenTint{0xdf, 0xf3, 0xe4};
inline constexpr QColor redTint{0xfb, 0xe2, 0xe2};
inline constexpr QColor amberTint{0xfd, 0xef, 0xd5};

/// Sets the font, the colours, the style sheet and the right-to-left direction of the application.
void apply();

/// The Breeze icon of that name, such as "document-save"; a null icon when there is none.
QIcon icon(const QString& name);
/// The same icon painted in one colour.
QIcon icon(const QString& name, const QColor& colour);

/// Sets a property that the style sheet selects on, and restyles the widget.
void setState(QWidget* widget, const char* property, const QString& value);

/// One line of a value as it is painted in that width: its Latin runs in their own order, and an ellipsis where it
/// does not fit, never inside such a run.
QString oneLine(const QFontMetrics& metrics, const QString& text, int width);

} // namespace theme
