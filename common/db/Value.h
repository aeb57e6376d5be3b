#pragma once

#include "core/Types.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

/// What a column holds: NULL, an integer, a real number, a text or bytes. Flags and enumerations are integers.
class Value {
public:
    enum class Kind : quint8 { Null, Integer, Real, Text, Bytes };

    Value() = default;
    Value(std::nullopt_t) {}
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> Value(T number) : held_(static_cast<qint64>(number)) {}
    Value(double real) : held_(real) {}
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : held_(std::move(bytes)) {}
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    /// NULL, and a text that is no number, give 0. A real number is truncated.
    qint64 number() const;
    double real() const;
    bool flag() const { return number() != 0; }
    /// NULL gives the empty text.
    QString text() const;
    QByteArray bytes() const;

    friend bool operator==(const Value& a, const Value& b) { return a.equals(b); }

private:
    bool equals(const Value& other) const;

    std::variant<std::monostate, qint64, double, QString, QByteArray> held_;
};

/// `id`, or NULL for 0: for the columns in which NULL means "none".
inline Value nullIfZero(Id id)
{
    return id == 0 ? Value() : Value(id);
}
