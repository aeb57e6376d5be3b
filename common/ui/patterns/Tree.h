#pragma once

#include "db/Table.h"
#include "ui/fields/ChoiceFields.h"

#include <QTreeWidget>

/// A table whose rows form a tree: `ParentId` is 0 at the top, and `SortId` orders the siblings.
struct TreeTable {
    QString table;
    QString key;
    QString name;
    QString rootCaption = {};

    /// The rows that hang on the root, each followed by its branch, with a further column `Level` (0 at the top).
    /// The branch of `without` is left out.
    db::Table depthFirst(Id without = 0) const;
    /// "9: |B", with `indent` once for each level below the top.
    std::vector<Choice> choices(const QString& indent = "|", Id without = 0) const;
};

/// Such a table under its root, all unfolded.
class TreeView : public QTreeWidget {
public:
    TreeView(QWidget* parent, TreeTable tree);

    /// Reads the table, staying on the current node.
    void load();
    /// The missing row for the root.
    db::Row current() const { return rowOf(currentItem()); }
    void locate(Id key);

    const TreeTable tree;

protected:
    db::Row rowOf(const QTreeWidgetItem* node) const;

private:
    db::Table rows;
};

/// A tree in which the nodes that one owner is linked to are ticked. Ticking a node links its ancestors too, and
/// unticking it unlinks its descendants; every tick is stored at once.
class CheckTree : public TreeView {
public:
    struct Links {
        QString table; ///< Holds the tree's key column and `owner`.
        QString owner = "PersonId";
        /// Runs in the transaction of each tick, and throws if the owner may no longer have links.
        std::function<void(Id)> requireOwner = {};
    };

    CheckTree(QWidget* parent, TreeTable tree, Links links);

    /// 0 empties the tree.
    void load(Id owner);
    /// What a double click, a click on the box and Space do.
    void toggle(Id key);
    bool isTicked(Id key) const { return ticked.contains(key); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool isOnBox(const QPoint& point) const;
    void toggleCurrent();

    Links links;
    Id owner = 0;
    QSet<Id> ticked;
};
