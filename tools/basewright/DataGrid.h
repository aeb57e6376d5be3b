#pragma once

#include "basewright/DataSet.h"
#include "ui/Form.h"
#include "ui/grid/CellStrip.h"
#include "ui/grid/Grid.h"

namespace basewright {

/// A data set in a grid with a filter row, edited in place with a record navigator.
class DataGrid {
public:
    explicit DataGrid(Form& form);

    ui::Item layout();
    /// A query that fails throws, and leaves the grid closed.
    void open(const QString& query);
    void close();
    bool isEditing() const { return edited.has_value(); }

private:
    ui::Items movingButtons();
    ui::Items editingButtons();
    db::Table filteredRows() const;

    void beginEditing(const db::Row& row, int line);
    void endEditing();
    void save();
    void remove();
    void refresh();

    Form& form;
    Grid* grid;
    CellStrip* filterRow;
    CellStrip* editor;
    std::optional<DataSet> data;
    std::optional<db::Row> edited; ///< The missing row while a new one is entered.
};

} // namespace basewright
