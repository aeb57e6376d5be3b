#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace db {
class Connection;
}
class QLabel;
class QProgressBar;

/// Darkens a window for as long as it lives, while `DimmerEnabled` is on.
class TDimmerForm {
public:
    explicit TDimmerForm(QWidget* window) { Display(window); }
    ~TDimmerForm() { Hide(); }
    Q_DISABLE_COPY_MOVE(TDimmerForm)

    void Hide() { delete veil; }

private:
    void Display(QWidget* window);

    QPointer<QWidget> veil;
};

/// Asks the user to wait for as long as it lives. Keys and clicks wait too.
class TPleasewaitForm {
public:
    explicit TPleasewaitForm(const QString& text = "برنامه درحال پردازش اطلاعات است ");
    ~TPleasewaitForm();
    Q_DISABLE_COPY_MOVE(TPleasewaitForm)

    void setText(const QString& text);
    /// Shows a bar, and keeps the windows painting. Cheap enough to call for every row.
    void setProgress(qint64 done, qint64 total);

private:
    QPointer<QWidget> card;
    QLabel* label;
    QProgressBar* bar;
};

namespace ui {

/// Lets the windows paint in the middle of long work, a few times a second however often it is called.
void keepPainting();
/// Timers fire in keepPainting() too: one that works on the database should skip its turn while this holds.
bool isKeepingPainted();

/// While it lives, the statements of the program's connection run beside the windows, which keep painting: for work
/// that marks or reads many rows at once, such as counting a large print.
class PaintingThrough {
public:
    PaintingThrough();
    ~PaintingThrough();
    Q_DISABLE_COPY_MOVE(PaintingThrough)

private:
    db::Connection& connection;
    std::function<void(int rows)> before;
};

} // namespace ui

namespace TLib {

/// Prefer a local TPleasewaitForm, which also goes when an exception passes.
void ShowPleaseWait();
void HidePleaseWait();

} // namespace TLib
