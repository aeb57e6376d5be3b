#pragma once

#include "ui/patterns/Batches.h"
#include "ui/patterns/Filters.h"

/// The work list's order receipts: at first those that this user has entered today.
class ReceiptsTab {
public:
    explicit ReceiptsTab(Form* form);

    /// `details` and `newOrder` are the page's own actions.
    ui::Item item(Action& details, Action& newOrder);
    void search();

    Grid grid;

private:
    Form* form;
    Filters filters{form};
    Batches batches{form, grid};
};
