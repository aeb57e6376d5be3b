#include "db/admin/Location.h"

#include "core/Paths.h"
#include "core/Secrets.h"
#include "core/SettingIni.h"
#include "db/Connection.h"

#include <QRegularExpression>

namespace db {
namespace {

/// Basewright writes the password scrambled; an administrator may type it into Setting.ini as it is, and the two look
/// alike. Whichever of them the server takes is written back encrypted, so that the question comes up only once.
QString settledPassword(ServerLogin login)
{
    const QString stored = ini::read(ini::Password);
    if (stored.isEmpty() || isEncryptedSecret(stored))
        return ini::password();
    for (const QString& candidate : {TLib::Decode(stored), stored}) {
        login.password = candidate;
        try {
            const Connection server(postgres(login, "postgres"));
            ini::write(ini::Password, encryptSecret(candidate));
            return candidate;
        } catch (const DatabaseError& error) {
            // A server that was not reached has not judged the password; the connection itself will say why.
            static const QRegularExpression unreached("Connection refused|timeout expired|could not translate host|"
                                                      "No route to host|Network is unreachable|could not connect");
            if (unreached.match(QString::fromUtf8(error.what())).hasMatch())
                break;
        }
    }
    return TLib::Decode(stored);
}

} // namespace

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
        location.login = {ini::read(ini::DistanceName), user, ""};
        if (!user.isEmpty())
            location.login.password = settledPassword(location.login);
    }
    return location;
}

} // namespace db
