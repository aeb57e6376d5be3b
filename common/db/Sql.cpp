#include "db/Sql.h"

#include "core/Failure.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

Sql combined(const std::vector<Sql>& conditions, const QString& connective, const Sql& whenNone)
{
    std::vector<Sql> enclosed;
    for (const Sql& condition : conditions) {
        if (!condition.isEmpty())
            enclosed.emplace_back("(?)", condition);
    }
    if (enclosed.empty())
        return whenNone;
    return enclosed.size() == 1 ? enclosed.front() : Sql("(?)", joined(enclosed, connective));
}

bool isYehOrKaf(QChar letter)
{
    return letter == u'\u06CC' || letter == u'\u064A' || letter == u'\u06A9' || letter == u'\u0643';
}

bool hasYehOrKaf(const QString& text)
{
    return std::ranges::any_of(text, isYehOrKaf);
}

/// What a column whose yeh and kaf are folded holds only where it holds it as it stands.
QString longestPartWithoutYehOrKaf(const QString& text)
{
    qsizetype start = 0, longestStart = 0, longest = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isYehOrKaf(text[at]))
            continue;
        if (at - start > longest)
            std::tie(longestStart, longest) = std::pair(start, at - start);
        start = at + 1;
    }
    return text.mid(longestStart, longest);
}

/// Folds the column only as far as `text` needs, since that work is done for every row.
Sql like(const QString& expression, const QString& before, QString text, const QString& after)
{
    if (text.size() > longestSearch)
        throw Refusal(QString("متن جستجو بیش از %1 حرف است؛ بخشی از آن را جستجو کنید.").arg(longestSearch));
    QString column = "CAST(" + expression + " AS TEXT)";

    bool hasLatinLetter = false;
    for (QChar& letter : text) {
        if (letter.unicode() < 128 && letter.isLetter()) {
            letter = letter.toLower();
            hasLatinLetter = true;
        }
    }
    if (hasLatinLetter)
        column = "LOWER(" + column + ")";
    // A place is found quicker than a pattern is matched.
    const bool anywhere = before == "%" && after == "%";
    const auto hasPart = [&](const QString& part) { return Sql("INSTR(" + column + ", ?) > 0", part); };
    if (anywhere && !hasYehOrKaf(text))
        return hasPart(text);
    const QString unfolded = longestPartWithoutYehOrKaf(text);

    const auto matches = [&](const QString& subject, const QString& pattern) {
        return Sql(subject + " LIKE ? ESCAPE '!'", before + pattern + after);
    };
    text.replace('!', "!!").replace('%', "!%").replace('_', "!_");

    QString folded = column, loose = text;
    for (const auto& [persian, arabic] : {std::pair<QChar, QChar>{u'\u06CC', u'\u064A'}, {u'\u06A9', u'\u0643'}}) {
        if (text.replace(persian, arabic).contains(arabic))
            folded = QString("REPLACE(%1, '%2', '%3')").arg(folded, persian, arabic);
        loose.replace(persian, '_').replace(arabic, '_');
    }
    if (folded == column)
        return matches(column, text);
    // What stands in the column as it was typed first, or any letter in the place of yeh and kaf: that spares nearly
    // all rows the folding.
    return Sql("(? AND ?)", anywhere && !unfolded.isEmpty() ? hasPart(unfolded) : matches(column, loose),
               matches(folded, text));
}

} // namespace

Sql Sql::bound(Value value)
{
    Sql placeholder(QStringLiteral("?"));
    placeholder.values_.push_back(std::move(value));
    return placeholder;
}

Sql Sql::readingWhole(const char* tables, const char* reason) const
{
    Sql statement = *this;
    statement.wholeRead_ = {tables, reason};
    return statement;
}

Sql Sql::withFirstValues(std::initializer_list<Value> first) const
{
    if (first.size() > values_.size())
        throw std::logic_error("Too many values for: " + text_.toStdString());
    Sql statement = *this;
    std::ranges::copy(first, statement.values_.begin());
    return statement;
}

void Sql::fill(const QString& pattern, std::initializer_list<Sql> arguments)
{
    text_.reserve(pattern.size());
    auto next = arguments.begin();
    bool quoted = false;
    qsizetype copied = 0; // the text up to here is in place; a run or a batch composes statements for every row
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar character = pattern[at];
        quoted ^= character == '\'';
        if (quoted || character != '?')
            continue;
        if (next == arguments.end())
            throw std::logic_error("Too few arguments for: " + pattern.toStdString());
        text_ += QStringView(pattern).sliced(copied, at - copied);
        copied = at + 1;
        append(*next++);
    }
    text_ += QStringView(pattern).sliced(copied);
    if (next != arguments.end())
        throw std::logic_error("Too many arguments for: " + pattern.toStdString());
}

void Sql::append(const Sql& piece)
{
    text_ += piece.text_;
    values_.insert(values_.end(), piece.values_.begin(), piece.values_.end());
}

Sql& Sql::operator+=(const Sql& more)
{
    if (!isEmpty() && !more.isEmpty())
        text_ += ' ';
    append(more);
    return *this;
}

Sql joined(const std::vector<Sql>& pieces, const QString& separator)
{
    Sql whole;
    for (const Sql& piece : pieces) {
        if (!whole.isEmpty() && !piece.isEmpty())
            whole.text_ += separator;
        whole.append(piece);
    }
    return whole;
}

Sql allOf(const std::vector<Sql>& conditions)
{
    return combined(conditions, " AND ", "1 = 1");
}

Sql anyOf(const std::vector<Sql>& conditions)
{
    return combined(conditions, " OR ", "1 = 0");
}

Sql equals(const QString& column, const Value& value)
{
    return value.isNull() ? Sql(column + " IS NULL") : Sql(column + " = ?", value);
}

Sql listOf(const std::vector<Value>& values)
{
    if (values.empty())
        return "NULL";
    // Written at once: an insert is made of one, for every row of a batch.
    Sql list;
    list.text_.reserve(3 * values.size());
    list.text_ += u'?';
    for (size_t more = 1; more < values.size(); ++more)
        list.text_ += u", ?";
    list.values_ = values;
    return list;
}

bool isContainedAsItStands(const QString& text)
{
    return !text.isEmpty() && !hasYehOrKaf(text) &&
           std::ranges::none_of(text, [](QChar letter) { return letter.unicode() < 128 && letter.isLetter(); });
}

Sql contains(const QString& expression, const QString& text)
{
    return like(expression, "%", text, "%");
}

Sql startsWith(const QString& expression, const QString& text)
{
    return like(expression, "", text, "%");
}

Sql endsWith(const QString& expression, const QString& text)
{
    return like(expression, "%", text, "");
}

Sql alphabetical(const QString& expression, Qt::SortOrder order)
{
    return Sql("(" + expression + ") COLLATE Persian " +
               (order == Qt::AscendingOrder ? "NULLS FIRST" : "DESC NULLS LAST"));
}
