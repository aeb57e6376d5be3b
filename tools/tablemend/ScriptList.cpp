#include "tablemend/ScriptList.h"

#include "core/SolarUtl.h"
#include "db/RequireRow.h"
#include "db/admin/SqliteFile.h"

namespace tablemend {

ScriptList::ScriptList(const QString& file) : file(db::sqliteFile(file, db::FileMode::Write)) {}

db::Table ScriptList::newestFirst()
{
    return file.query("SELECT * FROM [Update] ORDER BY id DESC");
}

db::UpdateScript ScriptList::proposal()
{
    const db::Row newest = newestFirst()[0];
    return {GetMaxValue("id") + 1, GetMaxValue("DBVer") + 1, newest ? newest.text("AppVer") : "1.0.0.0",
            currentSolarDate()};
}

void ScriptList::save(const db::UpdateScript& script, std::optional<Id> previousId)
{
    const auto& [id, DBVer, AppVer, Date, SqlText, Comment] = script;
    if (id != previousId && !file.query(Sql("SELECT 1 FROM [Update] WHERE id = ?", id)).isEmpty())
        throw Refusal("شماره وارد شده تکراری است.");

    const Sql columns("(id, DBVer, AppVer, Date, SqlText, Comment)");
    const Sql values("(?, ?, ?, ?, ?, ?)", id, DBVer, AppVer, Date, SqlText, Comment);
    if (!previousId)
        file.execute(Sql("INSERT INTO [Update] ? VALUES ?", columns, values));
    else
        db::requireRow(file.execute(Sql("UPDATE [Update] SET ? = ? WHERE id = ?", columns, values, previousId)));
}

void ScriptList::remove(Id id)
{
    file.execute(Sql("DELETE FROM [Update] WHERE id = ?", id));
}

qint64 ScriptList::GetMaxValue(const QString& column)
{
    const Value largest = file.query(Sql("SELECT MAX(" + column + ") AS MaxValue FROM [Update]"))[0]["MaxValue"];
    if (largest.real() != double(largest.number()))
        throw Failure("این مقدار یک عدد صحیح نیست: " + largest.text());
    return largest.number();
}

} // namespace tablemend
