#include "frame/records/Accounting.h"

#include "core/Secrets.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/ProgramSettings.h"
#include "db/Transaction.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>

namespace accounting {
namespace {

/// Braces keep a value from being read as further attributes. Some drivers take them literally, so a harmless
/// value goes without.
QString attribute(const QString& name, QString value)
{
    static const QRegularExpression special(R"([;{}=%+]|^\s|\s$)");
    return name + '=' + (value.contains(special) ? '{' + value.replace("}", "}}") + '}' : value) + ';';
}

class OdbcEngine : public db::Engine {
public:
    explicit OdbcEngine(QString connectionText) : connectionText(std::move(connectionText)) {}

    QString driver() const override { return "QODBC"; }

    void address(QSqlDatabase& database) const override
    {
        database.setDatabaseName(connectionText);
        database.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=30");
    }

    QStringList welcome(QSqlDatabase&) const override { return {}; }
    QStringList beginWriting() const override { return {"BEGIN TRANSACTION"}; }

    DatabaseError::Kind classify(const QSqlError& error) const override
    {
        return error.type() == QSqlError::ConnectionError ? DatabaseError::Kind::ConnectionLost
                                                          : DatabaseError::Kind::Other;
    }

private:
    QString connectionText;
};

[[noreturn]] void failToConnect(const QString& reason)
{
    throw Failure("امكان اتصال به پایگاه داده پارسیان سرور وجود ندارد\n" + reason);
}

} // namespace

Login storedLogin()
{
    return {settings::text("Parsian_InstanceName"), settings::text("Parsian_UserName"),
            decryptSecret(settings::text("Parsian_Password"))};
}

void store(const Login& login)
{
    Transaction transaction;
    settings::set("Parsian_InstanceName", login.instance, Value(), 24);
    settings::set("Parsian_UserName", login.user, Value(), 25);
    settings::set("Parsian_Password", encryptSecret(login.password), Value(), 26);
    transaction.commit();
}

std::unique_ptr<db::Connection> connect(const Login& login)
{
    const QString driver = ini::read(ini::AccountingDriver);
    if (driver.isEmpty())
        failToConnect("نام درایور ODBC در Setting.ini (بخش Accounting، کلید Driver) تعیین نشده است.");
    try {
        return std::make_unique<db::Connection>(
            std::make_unique<OdbcEngine>(attribute("DRIVER", driver) + attribute("SERVER", login.instance) +
                                         attribute("DATABASE", "db_" + TodayYearText) + attribute("UID", login.user) +
                                         attribute("PWD", login.password)));
    } catch (const DatabaseError& error) {
        failToConnect(error.what());
    }
}

} // namespace accounting
