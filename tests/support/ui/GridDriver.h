#pragma once

#include "support/ui/UiDriver.h"
#include "ui/grid/Grid.h"

/// Works a grid of the form in front with the mouse, and reads what it shows: `GridDriver list(user);`
class GridDriver {
public:
    /// Without a name, the first grid in view.
    explicit GridDriver(UiDriver& user, const QString& name = {}) : grid(user.widget<Grid>(name)) {}

    /// The texts of one column, from top to bottom.
    QStringList column(const QString& name) const;
    /// Every line, with "|" between its cells.
    QStringList lines() const;

    /// Clicks the row with that key.
    void select(const Value& key);
    /// Clicks the tick boxes of the rows with these keys, in this order.
    void tick(const std::vector<Value>& keys);
    void doubleClick(const Value& key);
    void clickTitle(const QString& column);

    Grid* operator->() const { return &grid; }

private:
    /// Scrolls to the row, and answers the height at which it lies.
    int reach(const Value& key);

    Grid& grid;
};
