#pragma once

#include <QtGlobal>

/// The key of a row, or a receipt's number.
using Id = qint64;

/// An amount of money.
using Rials = qint64;

/// How an operation ended. True only when it was done.
class Outcome {
public:
    enum Kind {
        Done,
        Refused, ///< A rule or the stored state said no; nothing was written.
        Failed,  ///< Something broke; nothing was written, and the user has been told.
    };

    constexpr Outcome(Kind kind) : kind_(kind) {}
    constexpr Outcome(bool done) : kind_(done ? Done : Refused) {}

    constexpr explicit operator bool() const { return kind_ == Done; }
    constexpr Kind kind() const { return kind_; }
    constexpr bool operator==(const Outcome&) const = default;

private:
    Kind kind_;
};
