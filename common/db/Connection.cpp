#include "db/Connection.h"

#include "db/Transaction.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlDriver>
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

/// Whether `bound` is `value` as `toVariant` binds it; never for a real or bytes, whose comparison is not exact.
bool holds(const QVariant& bound, const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return !bound.isValid();
    case Value::Kind::Integer:
        return bound.typeId() == QMetaType::LongLong && bound.toLongLong() == value.number();
    case Value::Kind::Text:
        return bound.typeId() == QMetaType::QString && bound.toString() == value.text();
    default:
        return false;
    }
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

/// The statements of a text that the program wrote, joined by "; ".
int statementsIn(const QString& joined)
{
    return int(joined.count("; ")) + 1;
}

/// The answer of the `wanted`th of `statements` sent together, or the error of the first that failed, which ends
/// the others. The driver reads them all at once.
std::tuple<Table, qint64, QSqlError> answerAmong(QSqlQuery& query, int statements, int wanted)
{
    Table rows;
    qint64 changed = 0;
    for (int result = 0; result < statements; ++result) {
        if (result > 0 && !query.nextResult()) {
            const QSqlError error = query.lastError();
            return {Table(), 0,
                    error.isValid()
                        ? error
                        : QSqlError("The server gave fewer answers than sent", {}, QSqlError::ConnectionError)};
        }
        Answer answer = answerOf(query);
        if (answer.error.isValid())
            return {Table(), 0, answer.error};
        if (result == wanted) {
            rows = std::move(answer.rows);
            changed = query.numRowsAffected();
        }
    }
    return {rows, changed, QSqlError()};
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

QSqlDatabase Connection::handle()
{
    if (beginIsPending())
        sendPendingBegin();
    return database();
}

QSqlDatabase Connection::handle() const
{
    return database();
}

QSqlDatabase Connection::database() const
{
    awaitReader_();
    return QSqlDatabase::database(name_, false);
}

void Connection::close()
{
    awaitReader_();
    prepared_.clear();
    unjudged_.clear();
    named_.clear();
    pendingBegin_.clear();
    database().close();
}

void Connection::reconnect()
{
    close();
    QSqlDatabase opened = database();
    engine_->address(opened);
    if (!opened.open())
        fail(DatabaseError::Kind::ConnectionLost, opened.lastError().text());
    for (const QString& statement : engine_->welcome(opened))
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

void Connection::beginWriting()
{
    const QStringList begin = engine_->beginWriting();
    if (engine_->beginsWithFirstStatement()) {
        pendingBegin_ = begin.join("; ");
        return;
    }
    for (const QString& statement : begin)
        run(statement);
}

void Connection::sendPendingBegin()
{
    run(std::exchange(pendingBegin_, {}));
}

Connection::Answered Connection::runNamed(const Sql& statement, const QString& after)
{
    const QString key = cacheKey(statement);
    QString name = named_.value(key);
    justPrepared_ = name.isEmpty();
    if (justPrepared_) {
        name = "begun_" + QString::number(named_.size() + 1);
        QSqlQuery preparing = newQuery(statement.text());
        if (!preparing.exec(engine_->preparing(name, statement)))
            fail(preparing.lastError(), statement.text());
        named_.insert(key, name);
        if (prepares)
            prepares(statement);
    }
    // Written as the driver writes the values of the statements that it prepares.
    QStringList values;
    const QSqlDriver& driver = *database().driver();
    for (const Value& value : statement.values()) {
        const QVariant variant = toVariant(value);
        QSqlField field({}, variant.metaType());
        if (!value.isNull())
            field.setValue(variant);
        values << driver.formatValue(field);
    }

    const QString before = std::exchange(pendingBegin_, {});
    // The values may hold "; " themselves, so only the program's own texts are counted.
    const int wanted = before.isEmpty() ? 0 : statementsIn(before);
    const int statements = wanted + 1 + (after.isEmpty() ? 0 : statementsIn(after));
    QStringList sent{engine_->executing(name, values)};
    if (!before.isEmpty())
        sent.prepend(before);
    if (!after.isEmpty())
        sent << after;
    QSqlQuery query = newQuery(statement.text());
    const std::atomic<int> arrived = 0;
    // The first statement of a large print, like any other, lets the windows paint while the server works.
    const auto [rows, changed, error] = borrowed(
        [&] {
            return query.exec(sent.join("; ")) ? answerAmong(query, statements, wanted)
                                               : std::tuple(Table(), qint64(0), query.lastError());
        },
        {}, arrived);
    if (error.isValid())
        fail(error, statement.text());
    return Answered{rows, changed};
}

Table Connection::queryCommitting(const Sql& statement)
{
    if (!engine_->beginsWithFirstStatement()) {
        Table rows = query(statement);
        run("COMMIT");
        return rows;
    }
    announce(statement);
    Table rows = runNamed(statement, "COMMIT").rows;
    // The server has committed it, so the plan guard asks for the plan outside it.
    const QScopedValueRollback<Transaction*> outside(innermost_, nullptr);
    ran(statement);
    return rows;
}

Table Connection::query(const Sql& statement, const ReadProgress& progress)
{
    announce(statement);
    const QScopedValueRollback reading(reading_, innermost_ == nullptr);
    if (beginIsPending()) {
        Table rows = runNamed(statement).rows;
        ran(statement);
        return rows;
    }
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
    announce(statement);
    const QScopedValueRollback writing(reading_, false);
    if (beginIsPending()) {
        const qint64 changed = runNamed(statement).changed;
        ran(statement);
        return changed;
    }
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
    const QScopedValueRollback writing(reading_, false);
    QSqlQuery query = newQuery(statement);
    const QString begin = std::exchange(pendingBegin_, {});
    if (!query.exec((begin.isEmpty() ? QString() : begin + "; ") + engine_->translate(Sql(statement))))
        fail(query.lastError(), statement);
    const int statements = begin.isEmpty() ? 1 : statementsIn(begin) + 1;
    const auto [rows, changed, error] = answerAmong(query, statements, statements - 1);
    if (error.isValid())
        fail(error, statement);
    return rows;
}

Table Connection::queryAside(const Sql& statement)
{
    if (beginIsPending())
        sendPendingBegin();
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
    // A declared whole read is told again at each run, so that the same text run undeclared is judged apart.
    if (judgeRun(*this, statement) && !statement.wholeRead().tables)
        unjudged_.remove(key);
    else
        unjudged_.insert(key);
}

QSqlQuery Connection::newQuery(const QString& statement)
{
    if (!database().isOpen())
        fail(DatabaseError::Kind::ConnectionLost, "The connection is closed: " + statement);
    return QSqlQuery(database());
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
    if (prepares)
        prepares(statement);
    return ready;
}

void Connection::announce(const Sql& statement)
{
    awaitReader_();
    // It may run statements of its own, which then begin the transaction.
    if (beforeStatement)
        beforeStatement(statement);
}

QSqlQuery& Connection::bound(const Sql& statement)
{
    QSqlQuery& query = prepared(statement);
    bind(query, statement);
    return query;
}

void Connection::bind(QSqlQuery& query, const Sql& statement) const
{
    // A run repeats a statement with mostly the same values, and binding one costs more than comparing it.
    const QVariantList before = query.boundValues();
    for (int index = 0; const Value& value : statement.values()) {
        if (index >= before.size() || !holds(before[index], value))
            query.bindValue(index, toVariant(value));
        ++index;
    }
}

void Connection::fail(DatabaseError::Kind kind, const QString& detail) const
{
    const DatabaseError error(kind, detail, reading_);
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
