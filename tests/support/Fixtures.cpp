#include "support/Fixtures.h"

#include "core/Clock.h"
#include "core/Files.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/PlanGuard.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

Installation::Installation()
{
    qputenv("BENEVIA_HOME", QFile::encodeName(folder()));
    QDir::setCurrent(folder());
    Clock::fix(QDateTime(QDate(2026, 12, 26), QTime(10, 30)));
    VRVar::beginRun();
    ini::complete();
    ini::loadInstallation();
    ini::loadOptions();

    CurrentUserId = 1;
    CurrentUserName = "admin";
    CurrentUserFirstName = "مدير";
    CurrentUserFamily = "سيستم";
    UserFullName = "مدير سيستم";
    CurrentGroupUserId = 1;
}

Installation::~Installation()
{
    if (!opensToOthers_) {
        EXPECT_THAT(openToOthers(folder()), testing::IsEmpty()) << "made elsewhere than in core/Files";
    }
    QDir::setCurrent(QDir::tempPath());
    Clock::fix(std::nullopt);
}

QString Installation::errorLog() const
{
    QFile log(folder_.filePath("Error.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

DatabaseTest::DatabaseTest()
{
    db::connection().onError = [](const DatabaseError& error) { ADD_FAILURE() << error.what(); };
}

void DatabaseTest::expectDatabaseErrors()
{
    db::connection().onError = nullptr;
}

void DatabaseTest::failStatement(int nth)
{
    statementFailed_ = false;
    db::connection().beforeStatement = [this, nth](const Sql& statement) mutable {
        if (--nth != 0)
            return;
        statementFailed_ = true;
        throw DatabaseError(DatabaseError::Kind::Other, "Failed on purpose: " + statement.text());
    };
}

QStringList statementsOf(const std::function<void()>& action)
{
    db::Connection& connection = db::connection();
    QStringList statements;
    std::function<void(const Sql&)> outer = connection.beforeStatement;
    connection.beforeStatement = [&](const Sql& statement) {
        statements << statement.text().simplified();
        if (outer)
            outer(statement);
    };
    const auto restore = qScopeGuard([&] { connection.beforeStatement = std::move(outer); });
    action();
    return statements;
}

void doubleTheGrowingTables()
{
    constexpr Id apart = 10'000'000;
    for (const QString& table : db::plans::growingTables) {
        const QStringList columns = db::query(Sql("SELECT * FROM [" + table + "] LIMIT 0")).columns();
        const QString key = table == "SMSSend" ? "SMSId" : table + "Id";
        if (!columns.contains(key, Qt::CaseInsensitive) || table == "Gholak")
            continue;
        QStringList copied;
        for (const QString& column : columns)
            copied << (column.compare(key, Qt::CaseInsensitive) == 0 ? column + " + " + QString::number(apart)
                                                                     : '[' + column + ']');
        db::execute(Sql("INSERT INTO [" + table + "] SELECT " + copied.join(", ") + " FROM [" + table + "]"));
    }
}

QStringList moreOften(QStringList more, QStringList fewer)
{
    static const QRegularExpression list(R"(\(\?(, \?)+\))"); // as many values as there are rows
    more.replaceInStrings(list, "(?)");
    fewer.replaceInStrings(list, "(?)");
    QStringList extra;
    for (const QString& statement : QSet(more.begin(), more.end())) {
        if (more.count(statement) > std::max<qsizetype>(fewer.count(statement), 1))
            extra << QString("%1 times, not %2: %3")
                         .arg(more.count(statement))
                         .arg(fewer.count(statement))
                         .arg(statement);
    }
    return extra;
}

void DatabaseTest::failCommitOnce(std::function<bool()> when)
{
    db::connection().beforeCommit = [when = std::move(when), failed = false]() mutable {
        if (!failed && when()) {
            failed = true;
            throw DatabaseError(DatabaseError::Kind::ConnectionLost, "Failed on purpose: COMMIT");
        }
    };
}

void DatabaseTest::inProcesses(int count, const std::function<void(int)>& work)
{
    db::connection().close(); // an open connection must not cross a fork
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        if (const pid_t child = fork(); child != 0) {
            ASSERT_GT(child, 0);
            children.push_back(child);
            continue;
        }
        try {
            db::connection().reconnect();
            work(number);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL);
    }
    db::connection().reconnect();
}

QStringList rows(const Sql& query)
{
    QStringList lines;
    for (const db::Row& row : db::query(query)) {
        QStringList cells;
        for (int column = 0; column < row.table().columns().size(); ++column)
            cells << (row.at(column).isNull() ? "NULL" : row.at(column).text());
        lines << cells.join('|');
    }
    return lines;
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const Value& value, std::ostream* out)
{
    if (value.kind() == Value::Kind::Text)
        PrintTo(value.text(), out);
    else
        *out << (value.isNull() ? "NULL" : value.text().toStdString());
}

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << std::array{"Done", "Refused", "Failed"}[outcome.kind()];
}

QStringList openToOthers(const QString& folder)
{
    QStringList open;
    if (!isOwnersAlone(folder))
        open << folder;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        if (const QFileInfo entry = entries.nextFileInfo(); !entry.isSymLink() && !isOwnersAlone(entry.filePath()))
            open << entry.filePath();
    return open;
}

QString writeImage(const QImage& image, const QString& path)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&content, QFileInfo(path).suffix().toLatin1()));
    writeFile(path, content.data());
    return path;
}

bool isOwnersAlone(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() && (entry.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)) == 0;
}
