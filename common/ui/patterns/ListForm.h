#pragma once

#include "ui/Form.h"
#include "ui/grid/Grid.h"
#include "ui/patterns/Filters.h"

/// An action on a grid's current row. It is enabled while there is one, and the grid is read again after it.
Action& rowAction(Form& form, Grid& grid, const ActionSpec& spec, std::function<void(const db::Row&)> work);

struct ListSpec {
    QString caption;
    GridSpec grid;
    /// The button that runs the search. Without one, every change of a filter runs it.
    ActionSpec search = {};
    bool searchesAtOnce = true; ///< False opens the form with an empty list.
    bool tickBoxes = false;     ///< With none, Enter in a filter searches.
    int filterColumns = 3;
    QString back = "aReturn";
    QString countCaption = "تعداد : "; ///< Followed by the number of rows.
};

/// A list or a search: filters above a grid, with its count and the buttons below.
/// Declare the filters and the actions, then call layOut().
class ListForm : public Form {
public:
    explicit ListForm(const ListSpec& spec);

    /// Runs the statement with the filters as they stand.
    void search();

protected:
    virtual Sql statement(const Sql& where) const = 0;

    void layOut(const ui::Items& buttons = {}, const ui::Items& tools = {});
    Action& rowAction(const ActionSpec& spec, std::function<void(const db::Row&)> work);

    Filters filters;
    Grid grid;

private:
    ListSpec spec;
};
