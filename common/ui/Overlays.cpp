#include "ui/Overlays.h"

#include "core/VRVar.h"
#include "db/Connection.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

constexpr int progressSteps = 1000;
constexpr int betweenShowings = 40; // milliseconds

/// Lies inside the window, so that it needs no compositor and follows every move.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* window) : QWidget(window)
    {
        setObjectName("DimmerForm");
        setGeometry(window->rect());
        window->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QColor shade = theme::text;
        shade.setAlpha(110);
        QPainter(this).fillRect(rect(), shade);
    }
};

std::optional<TPleasewaitForm> sharedWait;
bool painting = false;

} // namespace

void TDimmerForm::Display(QWidget* window)
{
    if (window && DimmerEnabled)
        veil = new Veil(window);
}

ui::ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, progressSteps);
    setTextVisible(false);
}

bool ui::ProgressBar::moveTo(qint64 done, qint64 total)
{
    const int step = total > 0 ? int(std::clamp(done, qint64(0), total) * progressSteps / total) : 0;
    const bool atEnd = step == 0 || step == progressSteps;
    if (step == value() || (!atEnd && lastShown_.isValid() && !lastShown_.hasExpired(betweenShowings)))
        return false;
    setValue(step);
    lastShown_.start();
    return true;
}

TPleasewaitForm::TPleasewaitForm(const QString& text) : label(ui::newLabel(text)), bar(new ui::ProgressBar)
{
    bar->hide();
    const ui::Column texts{ui::Text("لطفا تا پایان عملیات منتظر بمانید", ui::TextRole::Heading), label, bar};
    card = ui::Group("", ui::Row{ui::Icon("chronometer", 32), ui::Grow(texts)}).widget();
    card->setObjectName("PleasewaitForm");
    card->layout()->setContentsMargins(24, 16, 24, 16);
    card->setStyleSheet("#PleasewaitForm { border-color: " + theme::accent.name() + "; }");

    QWidget* const window = ui::frontWindow();
    card->setParent(window, window ? Qt::Widget : Qt::SplashScreen);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setText(text);
}

TPleasewaitForm::~TPleasewaitForm()
{
    if (inSight())
        QApplication::restoreOverrideCursor();
    delete card;
}

void TPleasewaitForm::setText(const QString& text)
{
    if (!card)
        return;
    label->setText(text);
    if (!inSight())
        return;
    place();
    ui::keepPainting();
}

void TPleasewaitForm::setProgress(qint64 done, qint64 total)
{
    if (!card)
        return;
    if (bar->isHidden()) {
        bar->show();
        setText(label->text());
    }
    bar->moveTo(done, total);
    ui::keepPainting();
}

void TPleasewaitForm::setInSight(bool inSight)
{
    if (inSight)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    if (!card)
        return;
    if (inSight)
        place();
    else
        card->hide();
}

void TPleasewaitForm::place()
{
    card->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    card->resize(card->sizeHint().expandedTo({340, 0}));
    const QRect room = card->isWindow() ? card->screen()->geometry() : card->parentWidget()->rect();
    card->move(room.center() - card->rect().center());
    card->repaint();
}

void ui::keepPainting()
{
    static QDeadlineTimer next(0);
    if (!next.hasExpired())
        return;
    const QScopedValueRollback meanwhile(painting, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    next.setRemainingTime(50);
}

bool ui::isKeepingPainted()
{
    return painting;
}

ui::PaintingThrough::PaintingThrough()
    : connection(db::connection()), before(std::exchange(connection.whileWaiting, [](int) { keepPainting(); }))
{
}

ui::PaintingThrough::~PaintingThrough()
{
    connection.whileWaiting = before;
    keepPainting();
}

void TLib::ShowPleaseWait()
{
    sharedWait.emplace();
}

void TLib::HidePleaseWait()
{
    sharedWait.reset();
}
