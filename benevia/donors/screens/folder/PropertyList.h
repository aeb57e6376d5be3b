#pragma once

#include "ui/grid/Grid.h"
#include "ui/patterns/ListEditor.h"

/// The property values of one donor, who may hold several of one property.
class PropertyList : public ListEditor {
public:
    explicit PropertyList(Form* form);

    /// 0 empties it. An entry that was begun for another donor is given up.
    void load(Id donor);
    void reload() override { grid.reload(); }

private:
    QWidget& list() override { return grid; }
    db::Row current() const override { return grid.current(); }
    void locate(Id key) override;
    bool mayAdd() const override { return donor != 0; }
    void prepareEntry(const db::Row& row) override;

    Id insert(const db::Columns& columns) override;
    Id update(const db::Row& row, const db::Columns& columns) override;
    void remove(const db::Row& row) override;

    Id donor = 0;
    Grid grid;
    ComboField property;
    TextField value;
};
