#include "ui/patterns/Tree.h"

#include "db/Database.h"
#include "ui/Theme.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int indexRole = Qt::UserRole;
constexpr int boxWidth = 24;

} // namespace

db::Table TreeTable::depthFirst(Id without) const
{
    const db::Table rows = db::query(Sql(QString("SELECT * FROM %1 ORDER BY SortId, %2").arg(table, key)));
    QHash<Id, std::vector<int>> children;
    for (const db::Row& row : rows) {
        if (row.number(key) != without && row.number(key) != 0)
            children[row.number("ParentId")].push_back(row.index());
    }

    std::vector<int> order;
    std::vector<int> levels;
    const std::function<void(Id, int)> visit = [&](Id parent, int level) {
        for (const int index : children.take(parent)) {
            order.push_back(index);
            levels.push_back(level);
            visit(rows[index].number(key), level + 1);
        }
    };
    visit(0, 0);
    return rows.pick(order).withColumn("Level", [&](const db::Row& row) { return levels[row.index()]; });
}

std::vector<Choice> TreeTable::choices(const QString& indent, Id without) const
{
    std::vector<Choice> choices;
    for (const db::Row& row : depthFirst(without))
        choices.push_back({row[key], row.text(key) + ": " + indent.repeated(row.number("Level")) + row.text(name)});
    return choices;
}

TreeView::TreeView(QWidget* parent, TreeTable given) : QTreeWidget(parent), tree(std::move(given))
{
    setObjectName(tree.table + "Tree");
    setHeaderHidden(true);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
}

void TreeView::load()
{
    const Id wasCurrent = current().number(tree.key);
    const int scrolled = verticalScrollBar()->value();
    rows = tree.depthFirst();
    clear();

    std::vector<QTreeWidgetItem*> path{new QTreeWidgetItem(this, {tree.rootCaption})};
    path.front()->setIcon(0, theme::icon("folder"));
    for (const db::Row& row : rows) {
        path.resize(row.number("Level") + 1);
        path.push_back(new QTreeWidgetItem(path.back(), {row.text(tree.name)}));
        path.back()->setData(0, indexRole, row.index());
    }
    expandAll();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    locate(wasCurrent);
}

db::Row TreeView::rowOf(const QTreeWidgetItem* node) const
{
    return node && node->parent() ? rows[node->data(0, indexRole).toInt()] : db::Row();
}

void TreeView::locate(Id key)
{
    for (QTreeWidgetItemIterator node(this); *node; ++node) {
        if (rowOf(*node).number(tree.key) == key)
            return setCurrentItem(*node);
    }
    setCurrentItem(topLevelItem(0));
}

CheckTree::CheckTree(QWidget* parent, TreeTable tree, Links links)
    : TreeView(parent, std::move(tree)), links(std::move(links))
{
}

void CheckTree::load(Id given)
{
    owner = given;
    ticked.clear();
    if (owner == 0)
        return clear();

    const Sql linked(QString("SELECT %1 FROM %2 WHERE ?").arg(tree.key, links.table), equals(links.owner, owner));
    for (const Id key : db::query(linked).numbers(tree.key))
        ticked.insert(key);
    TreeView::load();
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem& node = **it;
        if (!node.parent())
            continue;
        const bool on = isTicked(rowOf(&node).number(tree.key));
        node.setFlags(node.flags() & ~Qt::ItemIsUserCheckable);
        node.setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        node.setForeground(0, on ? theme::red : theme::text);
    }
}

void CheckTree::toggle(Id key)
{
    locate(key);
    toggleCurrent();
}

void CheckTree::toggleCurrent()
{
    if (!current())
        return;
    const auto keyOf = [this](const QTreeWidgetItem* node) { return rowOf(node).number(tree.key); };
    const auto linkTo = [&](const QTreeWidgetItem* node) {
        return allOf({equals(links.owner, owner), equals(tree.key, keyOf(node))});
    };
    const std::function<void(const QTreeWidgetItem*)> unlink = [&](const QTreeWidgetItem* node) {
        db::remove(links.table, linkTo(node));
        for (int child = 0; child < node->childCount(); ++child)
            unlink(node->child(child));
    };

    operation([&] {
        if (links.requireOwner)
            links.requireOwner(owner);
        if (isTicked(keyOf(currentItem())))
            return unlink(currentItem());
        for (const QTreeWidgetItem* node = currentItem(); node->parent(); node = node->parent()) {
            if (!db::exists(links.table, linkTo(node)))
                db::insert(links.table, {{links.owner, owner}, {tree.key, keyOf(node)}});
        }
    });
    ui::guarded([this] { load(owner); });
}

bool CheckTree::isOnBox(const QPoint& point) const
{
    const QRect node = visualRect(indexAt(point));
    return node.contains(point) && point.x() > node.right() - boxWidth;
}

void CheckTree::keyPressEvent(QKeyEvent* event)
{
    event->key() == Qt::Key_Space ? toggleCurrent() : TreeView::keyPressEvent(event);
}

void CheckTree::mousePressEvent(QMouseEvent* event)
{
    TreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isOnBox(event->pos()))
        toggleCurrent();
}

void CheckTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    // On the box, the first of the two clicks has done it.
    if (itemAt(event->pos()) && !isOnBox(event->pos()))
        toggleCurrent();
}
