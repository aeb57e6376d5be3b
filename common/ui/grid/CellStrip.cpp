#include "ui/grid/CellStrip.h"

#include "ui/grid/Grid.h"

#include <QtWidgets>

CellStrip::CellStrip(Grid& grid, const QString& name) : grid(grid), view(*grid.findChild<QTableView*>())
{
    setObjectName(name);
    setParent(view.parentWidget());
    setFixedHeight(view.verticalHeader()->defaultSectionSize());
    setStyleSheet("QLineEdit { border-radius: 0; padding: 0 2px; min-height: 0; }");
    hide();

    view.viewport()->installEventFilter(this);
    connect(view.horizontalHeader(), &QHeaderView::sectionResized, this, &CellStrip::align);
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CellStrip::align);
}

void CellStrip::rebuild()
{
    qDeleteAll(std::exchange(boxes_, {}));
    for (const GridColumn& column : grid.columns()) {
        auto* box = new QLineEdit(this);
        box->setObjectName(objectName() + '.' + column.name);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAlignment(column.isCentred() ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        box->installEventFilter(this);
        box->show();
        boxes_ << box;
    }
    align();
}

void CellStrip::showAboveTitles()
{
    static_cast<QBoxLayout*>(parentWidget()->layout())->insertWidget(0, this);
    show();
}

void CellStrip::cover(int line)
{
    coveredLine = line;
    if (line >= grid.size())
        view.scrollToBottom();
    holdRows(true);
    align();
    show();
    raise();
}

void CellStrip::uncover()
{
    coveredLine = -1;
    holdRows(false);
    hide();
}

/// Whatever could sort, narrow or scroll the rows is switched off; scrolling sideways goes on.
void CellStrip::holdRows(bool held)
{
    view.setDisabled(held);
    for (QLineEdit* box : grid.findChildren<QLineEdit*>())
        if (box->parent() != this)
            box->setDisabled(held);
}

void CellStrip::align()
{
    const QRect rows = view.viewport()->geometry().translated(view.pos());
    if (coveredLine >= 0) {
        const int top = (coveredLine - qMax(view.rowAt(0), 0)) * height() + view.rowViewportPosition(view.rowAt(0));
        setGeometry(view.x(), rows.top() + qBound(0, top, rows.height() - height()), view.width(), height());
    }
    const int left = view.viewport()->x();
    setMask(QRect(left, 0, rows.width(), height()));
    for (int column = 0; QLineEdit * box : boxes_) {
        box->setGeometry(left + view.columnViewportPosition(column), 0, view.columnWidth(column), height());
        ++column;
    }
}

void CellStrip::scrollTo(const QLineEdit& box)
{
    const QRect room = view.viewport()->geometry();
    const int beyond = qMax(room.left() - box.x(), 0) - qMax(box.geometry().right() - room.right(), 0);
    QScrollBar& sideways = *view.horizontalScrollBar();
    sideways.setValue(sideways.value() + (isRightToLeft() ? beyond : -beyond));
}

bool CellStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (const auto* box = qobject_cast<QLineEdit*>(watched); box && event->type() == QEvent::FocusIn)
        scrollTo(*box);
    else if (!box && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        QMetaObject::invokeMethod(this, &CellStrip::align, Qt::QueuedConnection);
    return false;
}
