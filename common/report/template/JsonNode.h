#pragma once

#include <QJsonValue>
#include <QStringList>

#include <vector>

namespace report {

/// A value of a template file that knows where it stands, so that a wrong type or a misspelt key is reported with
/// its place ("bands[1].rows[0].width"). Every reader throws `Failure`; a missing value gives the fallback.
class JsonNode {
public:
    JsonNode(QJsonValue value, QString place) : value_(std::move(value)), place_(std::move(place)) {}

    bool exists() const { return !value_.isUndefined(); }
    bool isText() const { return value_.isString(); }
    bool isNumber() const { return value_.isDouble(); }
    bool isArray() const { return value_.isArray(); }
    bool isObject() const { return value_.isObject(); }

    JsonNode operator[](const QString& key) const;
    QStringList keys() const;
    void allowOnly(const QStringList& allowed) const;
    std::vector<JsonNode> items() const;

    QString text(const QString& fallback = {}) const;
    /// An array of texts, or a single one.
    QStringList texts() const;
    bool flag(bool fallback = false) const;
    /// A number that makes sense on paper: not negative, and not more than a few metres.
    double length(double fallback = 0) const;
    /// An array of exactly `count` lengths.
    std::vector<double> lengths(std::size_t count) const;

    /// The enumerator at the text's position in `words`.
    template <class Enum>
    Enum choice(const QStringList& words, Enum fallback) const
    {
        return exists() ? Enum(positionIn(words, text())) : fallback;
    }
    int positionIn(const QStringList& words, const QString& word) const;

    [[noreturn]] void fail(const QString& reason = "مقدار نادرست") const;

private:
    void expect(QJsonValue::Type type) const;

    QJsonValue value_;
    QString place_;
};

} // namespace report
