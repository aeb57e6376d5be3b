#pragma once

#include <QPointer>
#include <QWidget>
#include <future>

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
