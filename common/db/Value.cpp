#include "db/Value.h"

#include <QLocale>

qint64 Value::number() const
{
    if (const auto* integer = std::get_if<qint64>(&held_))
        return *integer;
    if (const auto* real = std::get_if<double>(&held_))
        return static_cast<qint64>(*real);
    return text().toLongLong();
}

double Value::real() const
{
    if (const auto* integer = std::get_if<qint64>(&held_))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&held_))
        return *real;
    return text().toDouble();
}

QString Value::text() const
{
    switch (kind()) {
    case Kind::Integer:
        return QString::number(std::get<qint64>(held_));
    case Kind::Real:
        return QString::number(std::get<double>(held_), 'f', QLocale::FloatingPointShortest);
    case Kind::Text:
        return std::get<QString>(held_);
    case Kind::Null:
    case Kind::Bytes:
        break;
    }
    return {};
}

QByteArray Value::bytes() const
{
    return kind() == Kind::Bytes ? std::get<QByteArray>(held_) : text().toUtf8();
}

bool Value::equals(const Value& other) const
{
    return held_ == other.held_;
}
