#pragma once

#include <QString>
#include <stdexcept>

/// A failure that carries its own Persian explanation, to be shown as it stands.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

/// A business rule says no, and why. Nothing is broken, so nothing is logged.
class Refusal : public Failure {
public:
    using Failure::Failure;
};

/// The database did not do what it was asked. `what()` is the engine's own text, for the error log.
class DatabaseError : public std::runtime_error {
public:
    /// `NotInSchema`: the statement names a table or a column that the database lacks.
    enum class Kind { Duplicate, InUse, ConnectionLost, NotInSchema, Other };

    DatabaseError(Kind kind, const QString& detail, bool whileReading = false)
        : std::runtime_error(detail.toStdString()), kind_(kind), whileReading_(whileReading)
    {
    }
    Kind kind() const { return kind_; }
    /// It came of a statement that only read, outside any transaction: nothing was being saved.
    bool whileReading() const { return whileReading_; }

private:
    Kind kind_;
    bool whileReading_;
};
