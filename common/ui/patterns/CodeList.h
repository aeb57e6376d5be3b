#pragma once

#include "ui/grid/Grid.h"
#include "ui/patterns/ListEditor.h"

/// Name only what differs from the usual, in this order.
struct CodeListSpec {
    struct Key {
        QString column;
        QString caption = {}; ///< Without one the key is not shown.
    };
    struct Name {
        QString column;
        QString caption;
        int length = 50;
        VREditType check = VREditType::AllText;
    };
    using Guard = std::function<bool(const db::Row&)>;

    QString caption = {}; ///< Of the form.
    QString table;
    Key key;
    Name name;
    GridColumns columns = {}; ///< After the key and the name.

    Sql select = {}; ///< Up to its WHERE, when it is more than `SELECT * FROM table`.
    Sql where = {};
    Sql order = {};                 ///< When it is not the key.
    Sql::WholeRead readsWhole = {}; ///< Of a table that grows, what the list reads whole and why (docs/speed.md).
    /// The list shows the rows whose `masterColumn` holds the key of that grid's current row, and gives it to new ones.
    Grid* master = nullptr;
    QString masterColumn = {};
    bool search = false; ///< A search panel over the name.
    bool sortable = true;
    bool ticks = false; ///< For batches over the grid.

    /// The key of a new row, when it is not the largest plus one. It runs inside the transaction.
    std::function<Id()> newKey = {};
    /// Columns that no field fills: of a new row, and of every saved one.
    std::function<db::Columns()> onInsert = {};
    std::function<db::Columns()> onSave = {};
    /// Protected rows: tell the user why, and answer false.
    Guard mayEdit = {};
    Guard mayDelete = {};
    /// Each "Table.Column" that refers to the key without a foreign key; a row in use there is not deleted.
    QStringList usedBy = {};

    EditorCommands names = editor::names;
    EditorCommands keys = editor::keys;
    EditorTexts texts = {};
    QString back = "aReturn"; ///< Of the form.
};

/// A small table of numbered names in a grid, with its editor. It reads the table when the form opens.
class CodeList : public ListEditor {
public:
    CodeList(Form* form, CodeListSpec spec);

    void reload() override { grid.reload(); }

    Grid grid;
    TextField name;

private:
    void load();
    Sql keyIs(const db::Row& row) const;

    QWidget& list() override { return grid; }
    db::Row current() const override { return grid.current(); }
    void locate(Id key) override;
    bool mayAdd() const override { return !spec.master || !spec.master->isEmpty(); }
    bool mayEdit(const db::Row& row) const override { return !spec.mayEdit || spec.mayEdit(row); }
    bool mayDelete(const db::Row& row) const override { return !spec.mayDelete || spec.mayDelete(row); }
    void setBrowsing(bool browsing) override;
    Id insert(const db::Columns& columns) override;
    Id update(const db::Row& row, const db::Columns& columns) override;
    void remove(const db::Row& row) override;

    CodeListSpec spec;
};

/// A form that is a code list and nothing else.
class CodeListForm : public Form {
public:
    explicit CodeListForm(const CodeListSpec& spec);

protected:
    CodeList list;
};
