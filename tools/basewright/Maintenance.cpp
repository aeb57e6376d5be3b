#include "basewright/Maintenance.h"

#include "core/Text.h"
#include "db/Database.h"
#include "db/admin/Catalog.h"

namespace basewright {

void unifyLetters(Letters form, const db::Progress& progress)
{
    const QString persian = "\u06CC\u06A9", arabic = arabicLetters(persian);
    const QString& from = form == Letters::Arabic ? persian : arabic;
    const QString& to = form == Letters::Arabic ? arabic : persian;

    Transaction transaction;
    const QStringList tables = db::tableNames(db::connection());
    for (int done = 0; const QString& table : tables) {
        db::report(progress, done++, tables.size());
        if (table == "dtproperties" || table.startsWith("conflict_"))
            continue;
        for (const QString& name : db::textColumns(db::connection(), table)) {
            const Sql column(db::quotedName(name));
            const Sql unified("REPLACE(REPLACE(?, ?, ?), ?, ?)", column, from.left(1), to.left(1), from.right(1),
                              to.right(1));
            db::execute(
                Sql("UPDATE ? SET ? = ? WHERE ? <> ?", Sql(db::quotedName(table)), column, unified, column, unified));
        }
    }
    transaction.commit();
}

} // namespace basewright
