#pragma once

#include "orders/records/OrderClass.h"
#include "ui/Form.h"
#include "ui/Tabs.h"
#include "ui/grid/Grid.h"
#include "ui/patterns/Filters.h"

/// The work list's ordered products under one set of filters: a tab for each state, one for all, and a summary.
/// Only the tab in view is read.
class OrderTabs {
public:
    explicit OrderTabs(Form* form);

    /// `details` is the page's own action.
    ui::Item item(Action& details);
    Grid& gridInView() const { return *grids[tabs.currentIndex()]; }
    /// Turns to the registered orders without reading them, for when the tabs are out of view.
    void rewind();
    /// Reads the registered orders once more if their last read failed.
    void retryRegistered();

private:
    struct List;

    void addFilters();
    Action& dayButton(const QString& name, const QString& caption, QString (*day)());
    void addList(const List& list, Action& details);
    void addSummary();
    void load(Grid& grid, const List& list);
    void showHistory() const;
    void printList() const;

    static const std::vector<List> lists;

    Form* form;
    Filters filters{form};
    Tabs tabs{form, "OrderTabs"};
    std::vector<Grid*> grids; ///< In the order of the tabs. The form owns them.
    Action& history;
    Action& print;
    bool registeredUnread = false;
};
