#pragma once

#include "ui/patterns/Batches.h"
#include "ui/patterns/Filters.h"

class Tabs;

struct OperationsSpec {
    QString caption;
    GridSpec grid; ///< It gets its ticks anyway.
    ActionSpec show = {"AFilter", "نمايش", "Ctrl+Enter"};
    QString back = "AReturn";
    QString selectAll = "SelectAll";
    QString unselectAll = "UnSelectAll";
    QString detailCaption = "نمایش جزئی"; ///< Of the first tab, when there are others.
    bool tickBoxes = true;                ///< With none, a filter counts whenever it is filled.
    QString tickedCaption = "انتخاب شده : ";
    QString countCaption = "تعداد : "; ///< Followed by the number of rows.
};

/// Tick-box filters above a list whose ticked rows the batches work on, perhaps with further views of the same
/// filters on other tabs. Declare the filters, the batches and the views, then call layOut().
class OperationsPage : public Form {
public:
    struct View {
        QString caption;
        Grid& grid;
        ui::Handler load;
        ui::Items tools = {};
        Filters* ownFilters = nullptr; ///< A second set, shown above the grid under `filtersTitle`.
        QString filtersTitle = {};
    };

    explicit OperationsPage(const OperationsSpec& spec);

    /// Fills the view that is shown from the filters as they stand.
    void runFilter();

protected:
    /// The rows of the list.
    virtual Sql statement(const Sql& where) const = 0;

    void addView(const View& view);
    /// `tools` stand above the list, after those that tick and untick all.
    void layOut(const ui::Items& tools);
    /// The search line under the list; every change of it runs the filter.
    Filter& addSearch(const std::vector<Filters::SearchIn>& places, const QString& caption = "جستجو :");
    /// One that waits for Enter.
    void addSearchOnEnter(const std::vector<Filters::SearchIn>& places);

    /// The filters of the last run in words, for a print.
    const QString& shownCriteria() const { return criteria; }
    /// The same as a condition.
    const Sql& shownWhere() const { return where_; }
    /// "انتخاب شده : 3"
    QLabel* tickedLabel() const { return tickedLabel_; }

    Filters filters;
    Grid grid;
    Batches batches;

private:
    ui::Item detailView(const ui::Items& tools);

    OperationsSpec spec;
    std::vector<View> views;
    Tabs* tabs = nullptr;
    Filter* searchLine = nullptr;
    QLabel* tickedLabel_;
    QString criteria;
    Sql where_;
};
