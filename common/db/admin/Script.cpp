#include "db/admin/Script.h"

#include "db/admin/Catalog.h"
#include "db/admin/Location.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {
namespace {

/// The text with its comments blanked and everything quoted, in either engine's way, filled with quotes.
/// What remains is code, at the same positions.
QString codeOf(const QString& text)
{
    static const QRegularExpression hidden(R"re(
        (?<comment> --[^\n]* | /\*.*?(?:\*/|\z) )
        | \b[eE]'(?:[^'\\]++|\\.|'')*+'? | '[^']*+'? | "[^"]*+"? | `[^`]*+`? | \[[^\]]*+\]
        | (?<![\w$]) (?<tag>\$(?:[^\W\d]\w*)?\$) .*? (?:\k<tag>|\z))re",
                                           QRegularExpression::ExtendedPatternSyntaxOption |
                                               QRegularExpression::DotMatchesEverythingOption);

    QString code = text;
    for (const auto& match : hidden.globalMatch(text))
        std::fill_n(code.begin() + match.capturedStart(), match.capturedLength(),
                    match.hasCaptured("comment") ? u' ' : u'\'');
    return code;
}

/// The pieces of `text` between those matches of `separator` in its code at which a piece `isWhole`.
QStringList cut(const QString& text, const QRegularExpression& separator,
                const std::function<bool(const QString&)>& isWhole = {})
{
    const QString code = codeOf(text);
    QStringList pieces;
    qsizetype start = 0;
    const auto keepUpTo = [&](qsizetype end) {
        if (!code.sliced(start, end - start).remove(';').trimmed().isEmpty())
            pieces << text.sliced(start, end - start).trimmed();
    };
    for (const auto& match : separator.globalMatch(code)) {
        if (isWhole && !isWhole(text.sliced(start, match.capturedEnd() - start)))
            continue;
        keepUpTo(match.capturedStart());
        start = match.capturedEnd();
    }
    keepUpTo(text.size());
    return pieces;
}

QStringList statementsOf(const QString& batch, EngineKind engine)
{
    static const QRegularExpression semicolon(";");
    // The body of an SQLite trigger has semicolons and no quotes around it.
    return cut(batch, semicolon, [&](const QString& statement) {
        return engine != EngineKind::SQLite || sqlite3_complete16(statement.utf16());
    });
}

bool isFor(EngineKind engine, const QString& batch)
{
    static const QRegularExpression only(R"(\A\s*--\s*only:\s*(\w+))", QRegularExpression::CaseInsensitiveOption);
    const auto match = only.match(batch);
    return !match.hasMatch() || engineNamed(match.captured(1)) == engine;
}

/// After any other statement the drivers repeat an older count, or count the rows selected.
bool changesRows(const QString& statement)
{
    static const QRegularExpression verb(R"(\A\s*(WITH\b.*\)\s*)?(INSERT|UPDATE|DELETE|REPLACE|MERGE)\b)",
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    return verb.match(codeOf(statement)).hasMatch();
}

} // namespace

QStringList cutScript(const QString& script, Qt::CaseSensitivity goCase)
{
    const QString word = goCase == Qt::CaseSensitive ? "GO" : "(?i:GO)";
    return cut(script, QRegularExpression(R"((?<![\w$.]))" + word + R"((?![\w$.]))",
                                          QRegularExpression::UseUnicodePropertiesOption));
}

qint64 runBatch(Connection& connection, const QString& batch)
{
    const EngineKind engine = engineOf(connection);
    if (!isFor(engine, batch))
        return 0;

    qint64 changed = 0;
    for (const QString& statement : statementsOf(batch, engine))
        changed += runStatement(connection, statement);
    return changed;
}

QStringList statementsToRun(const Connection& connection, const QString& script)
{
    const EngineKind engine = engineOf(connection);
    QStringList statements;
    for (const QString& batch : cutScript(script))
        if (isFor(engine, batch))
            statements << statementsOf(batch, engine);
    return statements;
}

qint64 runStatement(Connection& connection, const QString& statement)
{
    const qint64 rows = runNative(connection, connection.engine().translate(Sql(statement)));
    return changesRows(statement) ? qMax(rows, 0) : 0;
}

} // namespace db
