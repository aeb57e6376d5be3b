#include "db/admin/UpdateScripts.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/Version.h"
#include "db/Transaction.h"
#include "db/admin/Catalog.h"
#include "db/admin/Script.h"
#include "db/admin/SqliteFile.h"

namespace db {
namespace {

void recordVersion(Connection& connection, qint64 version)
{
    const QString text = QString::number(version);
    if (connection.execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", text)) > 0)
        return;
    connection.execute(Sql("INSERT INTO Setting (SettingId, SettingName, SettingValue, PartName) "
                           "VALUES ((SELECT COALESCE(MAX(SettingId), 0) + 1 FROM Setting), 'DBVersion', ?, 'All')",
                           text));
}

} // namespace

qint64 schemaVersion()
{
    return BENEVIA_SCHEMA_VERSION;
}

QString scriptListFile()
{
    return shippedPath("Update/DB.sqlite");
}

UpdateScripts readScripts(const QString& file)
{
    UpdateScripts scripts;
    for (const Row& row : Connection(sqliteFile(file)).query("SELECT * FROM [Update] ORDER BY DBVer, id"))
        scripts.push_back({row.number("id"), row.number("DBVer"), row.text("AppVer"), row.text("Date"),
                           row.text("SqlText"), row.text("Comment")});
    return scripts;
}

void writeScripts(const QString& file, const UpdateScripts& scripts)
{
    const WorkFolder work(folderOf(file));
    const QString draft = work.path("DB.sqlite");
    {
        Connection list(sqliteFile(draft, FileMode::Create));
        list.run("CREATE TABLE [Update] (id INTEGER PRIMARY KEY, DBVer REAL NOT NULL, AppVer TEXT NOT NULL, "
                 "Date TEXT NOT NULL, SqlText TEXT NOT NULL, Comment TEXT)");
        for (const auto& [id, DBVer, AppVer, Date, SqlText, Comment] : scripts)
            list.execute(
                Sql("INSERT INTO [Update] VALUES (?, ?, ?, ?, ?, ?)", id, DBVer, AppVer, Date, SqlText, Comment));
    }
    replaceFile(draft, file);
}

UpdateScripts pendingScripts(UpdateScripts scripts, qint64 dbVersion, const std::optional<QString>& appVersion)
{
    if (dbVersion == 0 && !scripts.empty()) {
        UpdateScript whole = scripts.front();
        whole.DBVer = scripts.back().DBVer;
        scripts = {whole};
    }
    std::erase_if(scripts, [&](const UpdateScript& script) { return script.DBVer <= dbVersion; });
    // The scripts after one that waits for a newer program wait too: once they had raised the version, it would
    // never run.
    if (appVersion) {
        const auto tooNew = std::ranges::find_if(scripts, [&](const UpdateScript& script) {
            return parseVersion(script.AppVer) > parseVersion(*appVersion);
        });
        scripts.erase(tooNew, scripts.end());
    }
    return scripts;
}

qint64 databaseVersion(Connection& connection)
{
    if (!hasTable(connection, "Setting"))
        return 0;
    return connection.query("SELECT SettingValue FROM Setting WHERE SettingName = 'DBVersion'")[0].at(0).number();
}

void applyScript(Connection& connection, const UpdateScript& script, const Progress& progress)
{
    if (script.SqlText.trimmed().isEmpty())
        return;
    Transaction transaction(connection);
    const QStringList statements = statementsToRun(connection, script.SqlText);
    for (qsizetype done = 0; done < statements.size(); ++done) {
        runStatement(connection, statements[done]);
        report(progress, done + 1, statements.size());
    }
    recordVersion(connection, script.DBVer);
    transaction.commit();
}

std::vector<qint64> applyScripts(Connection& connection, const UpdateScripts& scripts, const Progress& progress)
{
    std::vector<qint64> applied;
    const qint64 count = std::ssize(scripts);
    for (qint64 done = 0; const UpdateScript& script : scripts) {
        applyScript(connection, script, [&](int percent) { report(progress, done * 100 + percent, count * 100); });
        if (!script.SqlText.trimmed().isEmpty())
            applied.push_back(script.DBVer);
        ++done;
    }
    return applied;
}

void applyPendingScripts(Connection& connection, const UpdateScripts& scripts)
{
    applyScripts(connection, pendingScripts(scripts, databaseVersion(connection)));
}

} // namespace db
