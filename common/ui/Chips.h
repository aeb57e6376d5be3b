#pragma once

#include "core/Types.h"

#include <QListWidget>

class Action;

/// Short coloured texts that flow line by line, each standing for a key: a donor's tags, the terms of a filter.
class Chips : public QListWidget {
public:
    Chips(QWidget* parent, const QString& name);

    void add(Id key, const QString& text, const QColor& colour);
    /// What a double click on a chip and Delete do, as long as `allowedBy` admits it (ui::admits).
    void onRemove(Action& allowedBy, std::function<void(Id key)> remove);

    QSize sizeHint() const override { return {200, 100}; }

protected:
    /// An empty list says so, like an empty grid.
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void askToRemove(const QListWidgetItem* chip);

    std::function<void(Id)> remove;
};
