#pragma once

#include "db/Value.h"

#include <initializer_list>
#include <vector>

/// A statement, or a piece of one, with its bound values. Values never become text; pieces compose:
///
///     Sql unpaid("PersonId = ? AND StateId IN (?)", donor, listOf({Issued, Printed}));
///     db::query(Sql("SELECT * FROM EshterakGhabz WHERE ?", unpaid) + "ORDER BY Radif");
///
/// A name that is a reserved word is written in brackets: [Order].
class Sql {
public:
    /// What a list's statement reads whole on purpose, declared where the statement is made.
    struct WholeRead {
        const char* tables = nullptr; ///< A regular expression of the growing tables that it reads whole.
        const char* reason = nullptr; ///< In one line, why no index can serve it.
    };

    Sql() = default;
    Sql(const char* text) : text_(QString::fromUtf8(text)) {}
    /// Explicit, so that a text which came from outside cannot become a statement by accident.
    explicit Sql(QString text) : text_(std::move(text)) {}

    /// Each `?` takes the next argument: a value is bound, another `Sql` is spliced in with its own values.
    template <class First, class... Rest>
    Sql(const QString& pattern, const First& first, const Rest&... rest)
    {
        fill(pattern, {argument(first), argument(rest)...});
    }

    /// A single placeholder holding `value`.
    static Sql bound(Value value);

    const QString& text() const { return text_; }
    const std::vector<Value>& values() const { return values_; }
    bool isEmpty() const { return text_.isEmpty(); }

    /// The same statement, which the plan guard lets read `tables` whole, whatever its filters (docs/speed.md). The
    /// declaration stays with this statement alone: one made elsewhere with the same text is judged like any other.
    Sql readingWhole(const char* tables, const char* reason) const;
    /// What `readingWhole` declared; its tables are null if nothing.
    const WholeRead& wholeRead() const { return wholeRead_; }

    /// The same text with `first` in the place of its first values: a statement built once, and run for many rows
    /// with what changes from one to the next at its start.
    Sql withFirstValues(std::initializer_list<Value> first) const;

    /// Appends `more` after a blank.
    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql first, const Sql& second) { return first += second; }

    friend Sql joined(const std::vector<Sql>& pieces, const QString& separator);
    friend Sql listOf(const std::vector<Value>& values);

private:
    template <class T>
    static Sql argument(const T& given)
    {
        if constexpr (std::is_same_v<T, Sql>)
            return given;
        else
            return bound(given);
    }
    void fill(const QString& pattern, std::initializer_list<Sql> arguments);
    void append(const Sql& piece);

    QString text_;
    std::vector<Value> values_;
    WholeRead wholeRead_;
};

/// The pieces that are not empty, with `separator` between them.
Sql joined(const std::vector<Sql>& pieces, const QString& separator);

/// A condition that all of `conditions` hold; true for none. Empty conditions are skipped.
Sql allOf(const std::vector<Sql>& conditions);
/// A condition that one of `conditions` holds; false for none. Empty conditions are skipped.
Sql anyOf(const std::vector<Sql>& conditions);

/// `column = value`, or `column IS NULL`.
Sql equals(const QString& column, const Value& value);

/// The inside of `IN (?)`. An empty list matches no row.
Sql listOf(const std::vector<Value>& values);
template <class T>
Sql listOf(const std::vector<T>& values)
{
    return listOf(std::vector<Value>(values.begin(), values.end()));
}

/// The longest text that `contains`, `startsWith` and `endsWith` look for. A longer one is refused by a `Refusal`
/// before any statement runs, on either engine: SQLite matches a pattern of at most 50,000 bytes, and a character
/// takes up to three of them there.
inline constexpr int longestSearch = 16000;

/// The text or number `expression` holds `text`, whatever the case of Latin letters and the form of yeh and kaf.
Sql contains(const QString& expression, const QString& text);
/// Whether `contains` looks for `text` just as it stands: it is not empty, and has no Latin letter and no yeh or kaf.
bool isContainedAsItStands(const QString& text);
Sql startsWith(const QString& expression, const QString& text);
Sql endsWith(const QString& expression, const QString& text);

/// An ORDER BY term for a text: Persian order, NULL first. Without it, texts compare by code point, as dates need.
Sql alphabetical(const QString& expression, Qt::SortOrder order = Qt::AscendingOrder);
