#include "db/Connection.h"

#include "db/Transaction.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <future>

namespace db {
namespace {

constexpr int cachedStatements = 500;
constexpr std::chrono::milliseconds betweenProgress(100);
/// For `whileWaiting`, which tells nothing on the screen: often enough that a statement never stops the painting long.
constexpr std::chrono::milliseconds betweenPaints(50);

/// Never destroyed at exit: by then Qt has unloaded the drivers.
std::unique_ptr<Connection>& programConnection = *new std::unique_ptr<Connection>;

QVariant toVariant(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        break;
    case Value::Kind::Integer:
        return value.number();
    case Value::Kind::Real:
        return value.real();
    case Value::Kind::Text:
        return value.text().isNull() ? QString("") : value.text(); // Qt would bind a null string as NULL
    case Value::Kind::Bytes:
        return value.bytes();
    }
    return {};
}

/// PostgreSQL's exact numbers (sums, averages) arrive as text in a column that Qt calls real.
Value toValue(const QVariant& cell, bool isRealColumn)
{
    if (cell.isNull())
        return {};
    switch (cell.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return cell.toLongLong();
    case QMetaType::Double:
        return cell.toDouble();
    case QMetaType::QByteArray:
        return cell.toByteArray();
    default:
        break;
    }
    QString text = cell.toString();
    if (isRealColumn) {
        bool isNumber = false;
        if (const qint64 integer = text.toLongLong(&isNumber); isNumber)
            return integer;
        if (const double real = text.toDouble(&isNumber); isNumber)
            return real;
    }
    return text;
}

/// An engine may translate one text differently for values of different kinds.
QString cacheKey(const Sql& statement)
{
    QString key = statement.text();
    for (const Value& value : statement.values())
        key += QChar(int(value.kind()));
    return key;
}

/// All that an executed query answers.
struct Answer {
    Table rows;
    QSqlError error;
};

Answer answerOf(QSqlQuery& query, std::atomic<int>* arrived = nullptr)
{
    const QSqlRecord record = query.record();
    QStringList names;
    std::vector<char> isReal;
    for (int column = 0; column < record.count(); ++column) {
        names << record.fieldName(column);
        isReal.push_back(record.field(column).metaType().id() == QMetaType::Double);
    }

    Table table(names);
    std::vector<Value> row(names.size());
    while (query.next()) {
        for (int column = 0; column < names.size(); ++column)
            row[column] = toValue(query.value(column), isReal[column]);
        table.append(row);
        if (arrived)
            *arrived = table.size();
    }
    return {table, query.lastError()};
}

} // namespace

Connection::Connection(std::unique_ptr<Engine> engine)
    : engine_(std::move(engine)), name_(QString::number(quintptr(this), 16)), prepared_(cachedStatements)
{
    QSqlDatabase::addDatabase(engine_->driver(), name_);
    try {
        reconnect();
    } catch (...) {
        QSqlDatabase::removeDatabase(name_);
        throw;
    }
}

Connection::~Connection()
{
    close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::handle() const
{
    awaitReader_();
    return QSqlDatabase::database(name_, false);
}

void Connection::close()
{
    awaitReader_();
    prepared_.clear();
    unjudged_.clear();
    handle().close();
}

void Connection::reconnect()
{
    close();
    QSqlDatabase database = handle();
    engine_->address(database);
    if (!database.open())
        fail(DatabaseError::Kind::ConnectionLost, database.lastError().text());
    for (const QString& statement : engine_->welcome(database))
        run(statement);
}

template <typename Work>
auto Connection::borrowed(const Work& work, const ReadProgress& given, const std::atomic<int>& arrived)
{
    const ReadProgress& progress = given ? given : whileWaiting;
    if (!progress)
        return work();
    // The engine may work for seconds towards its first row, so another thread borrows the connection.
    auto worker = std::async(std::launch::async, work);
    const QScopedValueRollback<std::function<void()>> meanwhile(awaitReader_, [&] { worker.wait(); });
    while (worker.wait_for(given ? betweenProgress : betweenPaints) == std::future_status::timeout)
        progress(arrived);
    return worker.get();
}

Table Connection::query(const Sql& statement, const ReadProgress& progress)
{
    QSqlQuery& query = bound(statement);
    std::atomic<int> arrived = 0;
    const Answer answer = borrowed(
        [&] {
            const auto release = qScopeGuard([&] { query.finish(); });
            return query.exec() ? answerOf(query, &arrived) : Answer{Table(), query.lastError()};
        },
        progress, arrived);
    if (answer.error.isValid())
        fail(answer.error, statement.text());
    ran(statement);
    return answer.rows;
}

qint64 Connection::execute(const Sql& statement)
{
    QSqlQuery& query = bound(statement);
    const std::atomic<int> arrived = 0;
    const auto [changed, error] = borrowed(
        [&] {
            const auto release = qScopeGuard([&] { query.finish(); });
            return query.exec() ? std::pair(qint64(query.numRowsAffected()), QSqlError())
                                : std::pair(qint64(0), query.lastError());
        },
        {}, arrived);
    if (error.isValid())
        fail(error, statement.text());
    ran(statement);
    return changed;
}

Table Connection::run(const QString& statement)
{
    QSqlQuery query = newQuery(statement);
    if (!query.exec(engine_->translate(Sql(statement))))
        fail(query.lastError(), statement);
    const Answer answer = answerOf(query);
    if (answer.error.isValid())
        fail(answer.error, statement);
    return answer.rows;
}

Table Connection::queryAside(const Sql& statement)
{
    // A failure here must not spoil the transaction or reach the observers, and it names no value.
    QSqlQuery query = newQuery(statement.text());
    query.setForwardOnly(true);
    Answer answer;
    if (statement.values().empty()) {
        answer = query.exec(engine_->translate(statement)) ? answerOf(query) : Answer{Table(), query.lastError()};
    } else if (query.prepare(engine_->translate(statement))) {
        bind(query, statement);
        answer = query.exec() ? answerOf(query) : Answer{Table(), query.lastError()};
    } else {
        answer.error = query.lastError();
    }
    if (answer.error.isValid())
        throw DatabaseError(engine_->classify(answer.error), answer.error.text().section('\n', 0, 0));
    return answer.rows;
}

void Connection::ran(const Sql& statement)
{
    if (!judgeRun)
        return;
    const bool first = std::exchange(justPrepared_, false);
    if (!first && unjudged_.isEmpty())
        return;
    const QString key = cacheKey(statement);
    if (!first && !unjudged_.contains(key))
        return;
    if (judgeRun(*this, statement))
        unjudged_.remove(key);
    else
        unjudged_.insert(key);
}

QSqlQuery Connection::newQuery(const QString& statement)
{
    if (!handle().isOpen())
        fail(DatabaseError::Kind::ConnectionLost, "The connection is closed: " + statement);
    return QSqlQuery(handle());
}

QSqlQuery& Connection::prepared(const Sql& statement)
{
    const QString key = cacheKey(statement);
    justPrepared_ = false;
    if (QSqlQuery* known = prepared_.object(key))
        return *known;

    auto query = std::make_unique<QSqlQuery>(newQuery(statement.text()));
    query->setForwardOnly(true);
    if (!query->prepare(engine_->translate(statement)))
        fail(query->lastError(), statement.text());
    QSqlQuery& ready = *query;
    prepared_.insert(key, query.release());
    justPrepared_ = true;
    return ready;
}

QSqlQuery& Connection::bound(const Sql& statement)
{
    awaitReader_();
    if (beforeStatement)
        beforeStatement(statement);
    QSqlQuery& query = prepared(statement);
    bind(query, statement);
    return query;
}

void Connection::bind(QSqlQuery& query, const Sql& statement) const
{
    for (int index = 0; const Value& value : statement.values())
        query.bindValue(index++, toVariant(value));
}

void Connection::fail(DatabaseError::Kind kind, const QString& detail) const
{
    const DatabaseError error(kind, detail);
    if (innermost_)
        innermost_->spoiled_ = true;
    if (onError)
        onError(error);
    throw error;
}

void Connection::fail(const QSqlError& error, const QString& statement) const
{
    // Only the first line: the server's further lines quote the values, which may be secrets.
    fail(engine_->classify(error), error.text().section('\n', 0, 0) + " in: " + statement.simplified());
}

Connection& connection()
{
    if (!programConnection)
        throw DatabaseError(DatabaseError::Kind::ConnectionLost, "No database is open");
    return *programConnection;
}

bool isConnected()
{
    return programConnection != nullptr;
}

std::unique_ptr<Connection> use(std::unique_ptr<Connection> connection)
{
    return std::exchange(programConnection, std::move(connection));
}

} // namespace db
