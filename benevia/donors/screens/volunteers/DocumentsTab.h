#pragma once

#include "ui/PictureBox.h"
#include "ui/grid/Grid.h"
#include "ui/patterns/ListEditor.h"

/// The scanned documents in a volunteer's folder. The entry takes the kind of document, and its save asks for the file.
class DocumentsTab : private ListEditor {
public:
    explicit DocumentsTab(Form* form);

    /// Ask for it once.
    ui::Item item();
    /// 0 for nobody. An entry that is open is dropped.
    void load(Id donor);

private:
    void reload() override { grid.reload(); }
    QWidget& list() override { return grid; }
    db::Row current() const override { return grid.current(); }
    void locate(Id key) override { grid.locate(key); }
    bool mayAdd() const override { return volunteer != 0; }
    void prepareEntry(const db::Row& row) override;
    bool completeEntry() override;
    Id insert(const db::Columns&) override;
    Id update(const db::Row& row, const db::Columns&) override;
    void remove(const db::Row& row) override;

    Grid grid;
    ComboField type;
    PictureBox picture;
    Id volunteer = 0;
    bool isNew = false;
    QByteArray shownScan; ///< The picture as the entry began.
    QByteArray scan;      ///< What the entry will store.
};
