#pragma once

#include "core/Prompts.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <functional>
#include <future>

namespace db {
class Connection;
}
class QLabel;

namespace ui {

/// A bar of progress that work may move at every row. It shows the new place at once only at either end, or when it
/// last showed one some tens of milliseconds ago: a showing costs more than a row of a run may.
class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    /// Whether it shows `done` of `total` now; it keeps the place it last showed otherwise.
    bool moveTo(qint64 done, qint64 total);

private:
    QElapsedTimer lastShown_;
};

} // namespace ui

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

/// Asks the user to wait for as long as it lives. Keys and clicks wait too. It steps aside while the user is told or
/// asked something, since the work waits for him then (`BusySign`).
class TPleasewaitForm : private BusySign {
public:
    explicit TPleasewaitForm(const QString& text = "برنامه درحال پردازش اطلاعات است ");
    ~TPleasewaitForm() override;
    Q_DISABLE_COPY_MOVE(TPleasewaitForm)

    void setText(const QString& text);
    /// Shows a bar, and keeps the windows painting. Cheap enough to call for every row.
    void setProgress(qint64 done, qint64 total);

private:
    void setInSight(bool inSight) override;
    /// Shows it in the middle of the window that it stands in.
    void place();

    QPointer<QWidget> card;
    QLabel* label;
    ui::ProgressBar* bar;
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

/// Runs `work` on another thread and keeps the windows painting until it ends, then answers what it answered or
/// throws what it threw. `work` may touch no widget and no connection, and reads only copies of what it needs, since
/// the events served meanwhile may change the originals.
template <class Work>
auto offTheWindow(Work work)
{
    auto result = std::async(std::launch::async, std::move(work));
    while (result.wait_for(std::chrono::milliseconds(5)) == std::future_status::timeout)
        keepPainting();
    return result.get();
}

} // namespace ui

namespace TLib {

/// Prefer a local TPleasewaitForm, which also goes when an exception passes.
void ShowPleaseWait();
void HidePleaseWait();

} // namespace TLib
