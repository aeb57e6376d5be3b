#include "db/admin/Administration.h"

#include "db/admin/Catalog.h"

#include <QFile>

namespace db {

std::unique_ptr<Administration> Administration::of(const Location& location)
{
    return location.engine == EngineKind::SQLite ? administerSqlite(location) : administerPostgres(location);
}

EngineKind Administration::engineOfFile(const QString& file)
{
    QFile content(file);
    if (!content.open(QIODevice::ReadOnly))
        throw Failure(QString("فايلهاي بانك اطلاعاتي پيدا نشد.") + '\n' + file);
    const QByteArray header = content.read(16);
    if (header.startsWith("SQLite format 3"))
        return EngineKind::SQLite;
    if (header.startsWith("PGDMP"))
        return EngineKind::PostgreSQL;
    throw Failure("این فایل پایگاه داده یا پشتیبان آن نیست، یا آسیب دیده است.\n" + file);
}

void Administration::requireOwnEngine(const QString& file) const
{
    if (const EngineKind engine = engineOfFile(file); engine != location_.engine)
        throw Failure(QString("این فایل از پایگاه داده %1 است و روی %2 برگردانده نمی شود.")
                          .arg(nameOf(engine), nameOf(location_.engine)));
}

void Administration::requireMissing() const
{
    if (exists())
        throw Failure("این پایگاه داده از قبل وجود دارد: " + location_.name);
}

void Administration::requireOurs(Connection& database)
{
    if (!hasTable(database, "Setting"))
        throw Failure("این فایل، پایگاه داده این نرم افزار نیست.");
}

} // namespace db
