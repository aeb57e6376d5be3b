#include "ui/GroupedTree.h"

#include "db/Database.h"

#include <QTreeWidget>

void TLib::PaintsTree(QTreeWidget& TableTree, const Sql& SqlText)
{
    const db::Table rows = db::query(SqlText);
    TableTree.clear();
    for (const db::Row& row : rows) {
        QTreeWidgetItem* parent = TableTree.invisibleRootItem();
        for (int level = 0; level < rows.columns().size(); ++level) {
            const QString text = row.at(level).text();
            QTreeWidgetItem* const last = parent->child(parent->childCount() - 1);
            parent = last && last->text(0) == text ? last : new QTreeWidgetItem(parent, {text});
        }
    }
}
