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

/// The text or number `expression` holds `text`, whatever the case of Latin letters and the form of yeh and kaf.
Sql contains(const QString& expression, const QString& text);
Sql startsWith(const QString& expression, const QString& text);
Sql endsWith(const QString& expression, const QString& text);

/// An ORDER BY term for a text: Persian order, NULL first. Without it, texts compare by code point, as dates need.
Sql alphabetical(const QString& expression, Qt::SortOrder order = Qt::AscendingOrder);
