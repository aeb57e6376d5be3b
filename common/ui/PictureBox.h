#pragma once

#include <QLabel>

class Action;

/// Shows a picture of the picture store (TLib::LoadPic), scaled to fit, or a placeholder while there is none.
class PictureBox : public QLabel {
public:
    /// Without a size it takes the spare room of the form.
    explicit PictureBox(QWidget* parent, QSize size = {});

    /// False, with the placeholder shown, when the bytes are no picture.
    bool setPicture(const QByteArray& bytes);
    const QImage& image() const { return image_; }
    /// The bytes of the picture, for TLib::SavePic; empty for none.
    const QByteArray& bytes() const { return bytes_; }

    /// Asks for a file and shows it. False when that was cancelled; throws when the file is no picture.
    bool choose();
    void onDoubleClick(Action& action) { doubleClick = &action; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QByteArray bytes_;
    QImage image_;
    Action* doubleClick = nullptr;
};
