#include "db/Engine.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>

namespace db {
namespace {

/// Left to guess, the server takes a placeholder for a text, or for an integer too small for the value.
QString placeholderFor(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer:
        return QStringLiteral("CAST(? AS BIGINT)");
    case Value::Kind::Real:
        return QStringLiteral("CAST(? AS DOUBLE PRECISION)");
    default:
        return QStringLiteral("?");
    }
}

class PostgresEngine : public Engine {
public:
    PostgresEngine(ServerLogin login, QString name) : login_(std::move(login)), name_(std::move(name)) {}

    QString driver() const override { return "QPSQL"; }

    void address(QSqlDatabase& database) const override
    {
        database.setHostName(login_.hostName());
        database.setPort(login_.port());
        database.setUserName(login_.user);
        database.setPassword(login_.password);
        database.setDatabaseName(name_);
        database.setConnectOptions("connect_timeout=10;keepalives_idle=30;tcp_user_timeout=30000");
        database.setNumericalPrecisionPolicy(QSql::HighPrecision); // or a SUM arrives as a double and loses rials
    }

    QStringList welcome(QSqlDatabase&) const override
    {
        // A computer that hangs in a transaction loses its turn before the others lose their patience.
        return {QString("SET lock_timeout = '%1s'; SET idle_in_transaction_session_timeout = '%2s'; "
                        "SET client_min_messages = error; SET jit = off")
                    .arg(writerPatienceSeconds)
                    .arg(writerPatienceSeconds - 5)};
    }

    /// One round trip, with the first statement: a run or a batch makes one transaction for each receipt.
    QStringList beginWriting() const override { return {"BEGIN; SELECT pg_advisory_xact_lock(1)"}; }
    bool beginsWithFirstStatement() const override { return true; }

    QString preparing(const QString& name, const Sql& statement) const override
    {
        static const QRegularExpression token(R"((?s)--[^\n]*|/\*.*?\*/|'[^']*'|"[^"]*"|\?)");
        const QString text = translate(statement);
        QString numbered = "PREPARE " + name + " AS ";
        qsizetype done = 0;
        int placeholder = 0;
        for (const auto& match : token.globalMatch(text)) {
            if (match.capturedView() != u"?")
                continue;
            numbered += QStringView(text).sliced(done, match.capturedStart() - done);
            numbered += '$' + QString::number(++placeholder);
            done = match.capturedEnd();
        }
        return numbered.append(QStringView(text).sliced(done));
    }

    QString executing(const QString& name, const QStringList& values) const override
    {
        return "EXECUTE " + name + (values.isEmpty() ? QString() : " (" + values.join(", ") + ')');
    }

    QString translate(const Sql& statement) const override
    {
        static const QRegularExpression token(
            R"((?s)--[^\n]*|/\*.*?\*/|'[^']*'|"[^"]*"|\?|(?<![\w)\]])\[([^\W\d]\w*)\]|COLLATE Persian\b|\bINSTR\()");
        const QStringView text = statement.text();
        auto value = statement.values().begin();
        QString translated;
        qsizetype done = 0;
        for (const auto& match : token.globalMatch(statement.text())) {
            translated += text.sliced(done, match.capturedStart() - done);
            done = match.capturedEnd();
            const QChar first = text[match.capturedStart()];
            if (first == '?' && value != statement.values().end())
                translated += placeholderFor(*value++);
            else if (first == '[')
                translated += '"' + match.captured(1).toLower() + '"';
            else if (first == 'C')
                translated += R"(COLLATE "fa-x-icu")";
            else if (first == 'I')
                translated += "STRPOS(";
            else
                translated += match.capturedView();
        }
        return translated.append(text.sliced(done));
    }

    DatabaseError::Kind classify(const QSqlError& error) const override
    {
        const QString state = error.nativeErrorCode();
        if (state == "23505")
            return DatabaseError::Kind::Duplicate;
        if (state == "23503")
            return DatabaseError::Kind::InUse;
        if (state.isEmpty() || state.startsWith("08") || state.startsWith("57P") || state == "25P03")
            return DatabaseError::Kind::ConnectionLost;
        if (state == "42P01" || state == "42703") // undefined table, undefined column
            return DatabaseError::Kind::NotInSchema;
        return DatabaseError::Kind::Other;
    }

private:
    ServerLogin login_;
    QString name_;
};

} // namespace

QString ServerLogin::hostName() const
{
    return port() < 0 ? host : host.section(':', 0, 0);
}

int ServerLogin::port() const
{
    const int number = host.count(':') == 1 ? host.section(':', 1).toInt() : 0;
    return number > 0 ? number : -1;
}

std::unique_ptr<Engine> postgres(const ServerLogin& login, const QString& database)
{
    return std::make_unique<PostgresEngine>(login, database);
}

} // namespace db
