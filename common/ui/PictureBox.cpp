#include "ui/PictureBox.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "ui/Action.h"
#include "ui/Desktop.h"
#include "ui/Theme.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

/// Upright, however the camera was held.
QImage decoded(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

PictureBox::PictureBox(QWidget* parent, QSize size) : QLabel(parent)
{
    setProperty("role", "picture");
    if (size.isValid()) {
        setFixedSize(size);
    } else {
        setMinimumSize(160, 160);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
}

bool PictureBox::setPicture(const QByteArray& bytes)
{
    image_ = bytes.isEmpty() ? QImage() : decoded(bytes);
    bytes_ = image_.isNull() ? QByteArray() : bytes;
    update();
    return !image_.isNull();
}

bool PictureBox::choose()
{
    const QString file =
        ui::chooseFileToOpen("انتخاب تصویر", "JPEG Image File (*.jpg *.JPG);;JPEG Image File (*.jpeg *.JPEG)");
    if (file.isEmpty())
        return false;
    const QByteArray bytes = readFile(file);
    if (decoded(bytes).isNull())
        throw Refusal("فایل انتخاب شده تصویر نیست.");
    return setPicture(bytes);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QRect room = rect().adjusted(theme::tight, theme::tight, -theme::tight, -theme::tight);
    if (image_.isNull()) {
        theme::icon("view-preview", theme::line).paint(&painter, room);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QImage scaled = image_.scaled(room.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QRect place({}, scaled.size() / ratio);
    place.moveCenter(room.center());
    painter.drawImage(place, scaled);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    if (doubleClick)
        doubleClick->trigger();
}
