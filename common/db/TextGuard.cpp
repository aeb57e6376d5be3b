#include "db/TextGuard.h"

#include "db/Connection.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace db::texts {

struct Watch {
    std::function<bool()> isTheProgramAsking;
    std::function<void(const Fault&)> report;
    Watch* outer; ///< The guard that this one stands in for while it lives.
    /// The texts of each shape, and the values that each place of a value written in it has held.
    struct Seen {
        QStringList texts;
        std::vector<QSet<QString>> valuesAt;
        bool reported = false;
    };
    QHash<QString, Seen> shapes;
};

namespace {

Watch* watch = nullptr;

QString withBoundListsAsOne(QString text)
{
    static const QRegularExpression list(R"(\(\?(?:, \?)+\))");
    return text.replace(list, "(?)");
}

/// A value written in a text, a number or a quoted text, or a list of them.
const QRegularExpression& written()
{
    static const QString value = R"((?:'(?:[^']|'')*'|(?<![\w.])\d+(?:\.\d+)?(?!\w)))";
    static const QRegularExpression written(QString(R"(\((?:%1|\?)(?:, (?:%1|\?))+\)|%1)").arg(value));
    return written;
}

void prepared(const Sql& statement)
{
    const QString text = textOf(statement.text());
    const QString shape = shapeOf(text);
    Watch::Seen& seen = watch->shapes[shape];
    if (seen.texts.contains(text) || !watch->isTheProgramAsking())
        return;
    seen.texts << text;
    int place = 0;
    bool changes = false;
    for (const auto& value : written().globalMatch(text)) {
        if (seen.valuesAt.size() <= size_t(place))
            seen.valuesAt.emplace_back();
        QSet<QString>& held = seen.valuesAt[place++];
        held.insert(value.captured());
        changes = changes || held.size() > most;
    }
    if (changes && !std::exchange(seen.reported, true))
        watch->report({shape, seen.texts});
}

} // namespace

QString textOf(const QString& statement)
{
    return withBoundListsAsOne(statement.simplified());
}

QString shapeOf(const QString& statement)
{
    const QString text = textOf(statement);
    QString shape;
    qsizetype done = 0;
    for (const auto& value : written().globalMatch(text)) {
        shape += text.sliced(done, value.capturedStart() - done);
        shape += value.captured().startsWith('(') ? "(?)" : "?";
        done = value.capturedEnd();
    }
    return withBoundListsAsOne(shape + text.sliced(done));
}

QString Fault::message() const
{
    return QString("The program prepared the statement\n    %1\nunder %2 texts in one test, with more than %3 values "
                   "written in one place of it, such as\n    %4\nBind each value that changes from one call to the "
                   "next (db/Sql.h), so that the statement is prepared once.")
        .arg(shape)
        .arg(texts.size())
        .arg(most)
        .arg(texts.mid(0, 3).join("\n    "));
}

Guard::Guard(std::function<bool()> isTheProgramAsking, std::function<void(const Fault&)> report)
{
    watch_ = watch = new Watch{std::move(isTheProgramAsking), std::move(report), watch, {}};
    Connection::prepares = prepared;
}

Guard::~Guard()
{
    delete std::exchange(watch, watch->outer);
    if (!watch)
        Connection::prepares = nullptr;
}

void Guard::restart()
{
    watch_->shapes.clear();
}

} // namespace db::texts
