#pragma once

#include <QDate>
#include <QFrame>

#include <functional>

class QLabel;
class QToolButton;

/// The month that drops down from a date field, Saturday first. The arrows move by days and weeks, PageUp and
/// PageDown by months (with Ctrl, by years), Home goes to today and Enter picks. It deletes itself when it closes.
class SolarCalendar : public QFrame {
public:
    /// `picked` gets the date, or an empty text when the user clears it.
    SolarCalendar(QWidget* editor, const QString& date, std::function<void(const QString&)> picked);

    void dropDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* newHeader();
    QWidget* newMonth();
    QDate firstShown() const;
    void moveTo(QDate day);
    void moveByMonths(int months);
    void pick(const QString& date);

    std::function<void(const QString&)> picked;
    QDate current;
    QLabel* title;
    QList<QToolButton*> days;
};
