#pragma once

#include "db/Database.h"

#include <QMap>

namespace basewright {

/// The rows of a query that the administrator has typed. Those of a plain selection from one table can be changed.
/// Everything here throws.
class DataSet {
public:
    /// What was typed, by column.
    using Changes = QMap<QString, QString>;

    /// A statement that would change the database fails, and changes nothing.
    explicit DataSet(const QString& query);

    const db::Table& rows() const { return rows_; }
    bool isEditable() const { return !table.isEmpty(); }

    void refresh();
    void insert(const Changes& changes);
    void update(const db::Row& row, const Changes& changes);
    void remove(const db::Row& row);

private:
    Sql boundValue(const QString& column, const QString& typed) const;
    void changeOneRow(const Sql& statement);

    QString query;
    QString table;
    db::Table rows_;
};

} // namespace basewright
