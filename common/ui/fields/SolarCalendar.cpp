#include "ui/fields/SolarCalendar.h"

#include "core/SolarUtl.h"
#include "ui/Layout.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

constexpr int weekDays = 7;
constexpr int weeksShown = 6;

QDate today()
{
    return solarTextToDate(currentSolarDate());
}

QToolButton* newButton(const QString& text, const QString& icon, const std::function<void()>& clicked)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setIcon(theme::icon(icon));
    button->setToolTip(icon.isEmpty() ? QString() : text);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, clicked);
    return button;
}

} // namespace

SolarCalendar::SolarCalendar(QWidget* editor, const QString& date, std::function<void(const QString&)> picked)
    : QFrame(editor, Qt::Popup), picked(std::move(picked)), title(ui::newLabel({}, ui::TextRole::Heading))
{
    setObjectName("SolarCalendar");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay);
    setLayoutDirection(Qt::RightToLeft);

    const ui::Toolbar foot{newButton("امروز", "", [this] { pick(currentSolarDate()); }), ui::Stretch(),
                           newButton("پاک کردن", "", [this] { pick({}); })};
    (new QVBoxLayout(this))->addWidget(ui::Column{newHeader(), newMonth(), foot}.widget());
    moveTo(isSolarDate(date) ? solarTextToDate(date) : today());
}

QWidget* SolarCalendar::newHeader()
{
    const auto step = [this](const char* hint, const char* icon, int months) {
        return newButton(hint, icon, [this, months] { moveByMonths(months); });
    };
    return ui::Toolbar{step("سال قبل", "arrow-right-double", -12),
                       step("ماه قبل", "arrow-right", -1),
                       ui::Stretch(),
                       title,
                       ui::Stretch(),
                       step("ماه بعد", "arrow-left", 1),
                       step("سال بعد", "arrow-left-double", 12)}
        .widget();
}

QWidget* SolarCalendar::newMonth()
{
    auto* month = new QWidget;
    auto* grid = new QGridLayout(month);
    grid->setContentsMargins({});
    grid->setSpacing(2);
    for (int column = 0; const QChar initial : QString("شیدسچپج"))
        grid->addWidget(ui::newLabel(initial, ui::TextRole::Caption), 0, column++, Qt::AlignCenter);
    for (int cell = 0; cell < weekDays * weeksShown; ++cell) {
        days.append(newButton("", "", [this, cell] { pick(DateTimeToSolarText(firstShown().addDays(cell))); }));
        days.back()->setFixedSize(36, 28);
        grid->addWidget(days.back(), 1 + cell / weekDays, cell % weekDays);
    }
    return month;
}

void SolarCalendar::dropDown()
{
    const QRect editor(parentWidget()->mapToGlobal(QPoint()), parentWidget()->size());
    const QRect room = parentWidget()->screen()->availableGeometry();
    QRect place({}, sizeHint());
    place.moveTopRight(editor.bottomRight() + QPoint(0, 2));
    if (place.bottom() > room.bottom())
        place.moveBottom(editor.top() - 2);
    place.moveLeft(std::max(place.left(), room.left()));
    setGeometry(place);
    show();
}

QDate SolarCalendar::firstShown() const
{
    const QDate first = current.addDays(1 - solarDayOf(DateTimeToSolarText(current)));
    return first.addDays(-((first.dayOfWeek() - Qt::Saturday + weekDays) % weekDays));
}

void SolarCalendar::moveTo(QDate day)
{
    const QString date = DateTimeToSolarText(day);
    if (date.isEmpty())
        return;
    current = day;
    title->setText(QString("%1 %2").arg(solarMonthName(solarMonthOf(date))).arg(solarYearOf(date)));

    for (QDate shown = firstShown(); QToolButton * button : days) {
        const QString text = DateTimeToSolarText(shown);
        button->setText(QString::number(solarDayOf(text)));
        theme::setState(button, "day",
                        shown == current                           ? "chosen"
                        : solarMonthOf(text) != solarMonthOf(date) ? "outside"
                        : shown == today()                         ? "today"
                        : shown.dayOfWeek() == Qt::Friday          ? "holiday"
                                                                   : "");
        shown = shown.addDays(1);
    }
}

void SolarCalendar::moveByMonths(int months)
{
    const QString date = DateTimeToSolarText(current);
    const int count = solarYearOf(date) * 12 + solarMonthOf(date) - 1 + months;
    const int year = count / 12;
    const int month = count % 12 + 1;
    const int day = std::min(solarDayOf(date), SolarDaysInMonth(CalendarKind::Solar, year, month));
    moveTo(solarTextToDate(FormatSolarDate(CalendarKind::Solar, year, month, day)));
}

void SolarCalendar::pick(const QString& date)
{
    const auto tell = picked;
    close();
    tell(date);
}

void SolarCalendar::keyPressEvent(QKeyEvent* event)
{
    const int months = event->modifiers() & Qt::ControlModifier ? 12 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        return moveTo(current.addDays(1));
    case Qt::Key_Right:
        return moveTo(current.addDays(-1));
    case Qt::Key_Down:
        return moveTo(current.addDays(weekDays));
    case Qt::Key_Up:
        return moveTo(current.addDays(-weekDays));
    case Qt::Key_PageDown:
        return moveByMonths(months);
    case Qt::Key_PageUp:
        return moveByMonths(-months);
    case Qt::Key_Home:
        return moveTo(today());
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return pick(DateTimeToSolarText(current));
    default:
        QFrame::keyPressEvent(event);
    }
}
