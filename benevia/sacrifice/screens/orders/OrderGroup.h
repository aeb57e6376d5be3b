#pragma once

#include "ui/grid/Grid.h"

/// One of the work list's two groups of order lines: those in progress, or those that are done.
struct OrderGroup {
    OrderGroup(QWidget* form, bool isDone);

    /// Previews the lines as they are shown, if there are any.
    void print() const;

    const bool isDone;
    Grid grid;
};
