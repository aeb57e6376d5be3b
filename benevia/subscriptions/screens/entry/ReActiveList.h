#pragma once

#include "ui/patterns/ListForm.h"

/// A line's subscriptions that were ended for a time, to be reactivated one by one.
class PausedListForm : public ListForm {
protected:
    /// The first column is the subscription's number.
    explicit PausedListForm(const GridColumns& columns);

    virtual void reactivate(Id subscription) = 0;
};
