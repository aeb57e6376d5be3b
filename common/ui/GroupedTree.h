#pragma once

class QTreeWidget;
class Sql;

namespace TLib {

/// Fills the tree from a sorted query: each column is a level, and rows that start alike share their first nodes.
void PaintsTree(QTreeWidget& TableTree, const Sql& SqlText);

} // namespace TLib
