#include "db/admin/Location.h"

#include "core/Paths.h"
#include "core/SettingIni.h"
#include "db/Connection.h"

namespace db {

QString nameOf(EngineKind engine)
{
    return engine == EngineKind::SQLite ? "SQLite" : "PostgreSQL";
}

EngineKind engineNamed(const QString& name)
{
    for (const EngineKind engine : {EngineKind::SQLite, EngineKind::PostgreSQL})
        if (name.compare(nameOf(engine), Qt::CaseInsensitive) == 0)
            return engine;
    throw Failure("نوع پایگاه داده (Engine) باید SQLite یا PostgreSQL باشد: " + name);
}

EngineKind engineOf(const Connection& connection)
{
    return connection.engine().driver() == "QSQLITE" ? EngineKind::SQLite : EngineKind::PostgreSQL;
}

Location Location::configured()
{
    Location location{.engine = engineNamed(ini::read(ini::Engine)),
                      .name = ini::read(ini::DBName),
                      .file = programPath(ini::read(ini::DBFolder) + '/' + ini::read(ini::MDFName))};
    if (location.engine == EngineKind::PostgreSQL) {
        const QString user = ini::read(ini::UserName);
        location.login = {ini::read(ini::DistanceName), user, user.isEmpty() ? "" : ini::password()};
    }
    return location;
}

} // namespace db
