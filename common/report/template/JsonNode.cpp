#include "report/template/JsonNode.h"

#include "core/Failure.h"

#include <QJsonArray>
#include <QJsonObject>

namespace report {

JsonNode JsonNode::operator[](const QString& key) const
{
    return {value_[key], place_.isEmpty() ? key : place_ + '.' + key};
}

QStringList JsonNode::keys() const
{
    expect(QJsonValue::Object);
    return value_.toObject().keys();
}

void JsonNode::allowOnly(const QStringList& allowed) const
{
    for (const QString& key : keys())
        if (!allowed.contains(key))
            (*this)[key].fail("کلید ناشناخته");
}

std::vector<JsonNode> JsonNode::items() const
{
    expect(QJsonValue::Array);
    std::vector<JsonNode> result;
    for (const QJsonValue item : value_.toArray())
        result.emplace_back(item, QString("%1[%2]").arg(place_).arg(result.size()));
    return result;
}

QString JsonNode::text(const QString& fallback) const
{
    expect(QJsonValue::String);
    return value_.toString(fallback);
}

QStringList JsonNode::texts() const
{
    if (isText())
        return {text()};
    QStringList result;
    for (const JsonNode& item : items())
        result << item.text();
    return result;
}

bool JsonNode::flag(bool fallback) const
{
    expect(QJsonValue::Bool);
    return value_.toBool(fallback);
}

double JsonNode::length(double fallback) const
{
    constexpr double longest = 5000;
    expect(QJsonValue::Double);
    if (value_.toDouble() < 0 || value_.toDouble() > longest)
        fail();
    return value_.toDouble(fallback);
}

std::vector<double> JsonNode::lengths(std::size_t count) const
{
    std::vector<double> result;
    for (const JsonNode& item : items())
        result.push_back(item.length());
    if (result.size() != count)
        fail();
    return result;
}

int JsonNode::positionIn(const QStringList& words, const QString& word) const
{
    const auto position = words.indexOf(word);
    if (position < 0)
        fail();
    return int(position);
}

void JsonNode::fail(const QString& reason) const
{
    throw Failure(reason + ": " + place_);
}

void JsonNode::expect(QJsonValue::Type type) const
{
    if (exists() && value_.type() != type)
        fail();
}

} // namespace report
