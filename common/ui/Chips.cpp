#include "ui/Chips.h"

#include "ui/Action.h"
#include "ui/Security.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int keyRole = Qt::UserRole;

class ChipPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return option.fontMetrics.size(Qt::TextSingleLine, index.data().toString()) +
               QSize(2 * theme::margin, theme::gap);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QColor ink = index.data(Qt::ForegroundRole).value<QBrush>().color();
        QColor fill = ink;
        fill.setAlphaF(0.12f);
        const QRectF pill = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option.state & QStyle::State_HasFocus ? QPen(ink) : Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter->setPen(ink);
        painter->setLayoutDirection(Qt::RightToLeft);
        painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
        painter->restore();
    }
};

} // namespace

Chips::Chips(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new ChipPainter(this));
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setSpacing(theme::tight);
    setSelectionMode(NoSelection);
}

void Chips::add(Id key, const QString& text, const QColor& colour)
{
    auto* chip = new QListWidgetItem(text, this);
    chip->setData(keyRole, key);
    chip->setForeground(colour);
    chip->setToolTip("برای حذف دوبار کلیک کنید");
}

void Chips::onRemove(Action& allowedBy, std::function<void(Id)> handler)
{
    remove = [&allowedBy, handler](Id key) {
        if (ui::admits(allowedBy))
            handler(key);
    };
}

void Chips::askToRemove(const QListWidgetItem* chip)
{
    if (chip && remove)
        ui::guarded([this, key = chip->data(keyRole).toLongLong()] { remove(key); });
}

void Chips::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(theme::muted);
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, "موردی برای نمایش وجود ندارد");
}

void Chips::keyPressEvent(QKeyEvent* event)
{
    event->key() == Qt::Key_Delete ? askToRemove(currentItem()) : QListWidget::keyPressEvent(event);
}

void Chips::mouseDoubleClickEvent(QMouseEvent* event)
{
    askToRemove(itemAt(event->pos()));
}
