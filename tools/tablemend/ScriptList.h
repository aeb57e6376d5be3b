#pragma once

#include "db/admin/UpdateScripts.h"

namespace tablemend {

/// The table `Update` of a DB.sqlite, open for editing. Everything here throws.
class ScriptList {
public:
    explicit ScriptList(const QString& file);

    db::Table newestFirst();
    /// What a new row starts with.
    db::UpdateScript proposal();
    /// Adds a row, or rewrites the one that is stored as `previousId`.
    void save(const db::UpdateScript& script, std::optional<Id> previousId);
    void remove(Id id);

private:
    qint64 GetMaxValue(const QString& column);

    db::Connection file;
};

} // namespace tablemend
