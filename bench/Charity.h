#pragma once

#include "db/Connection.h"

/// A run of this year's serials (`Radif`) of subscription receipts.
struct Serials {
    Id first;
    Id last;

    int count() const { return int(last - first + 1); }
    Sql condition() const;
};

/// A database filled by charity.sql, on the engine of this run and as durable as an office's.
class Charity {
public:
    static constexpr int thisYear = 1405;
    static constexpr Id busiestAgent = 1001; ///< Collects a quarter of all subscriptions.

    /// Works on a copy of an original, which is generated unless the folder `originals` (for PostgreSQL, the server)
    /// still has it.
    Charity(int donors, const QString& originals);
    ~Charity();

    /// Makes it the program's database.
    void enter();

    int donors() const { return donors_; }
    /// The copy's file on SQLite, its database's name on PostgreSQL.
    QString database() const;
    int subscriptions() const { return donors_ / 5; }
    /// Issued receipts that no job has had yet.
    Serials takeOpenReceipts(int count);
    /// A donor with a history in every line, whom no job has had yet.
    Id takeDonor();

private:
    void leave();

    int donors_;
    int receiptsTaken = 0;
    int donorsTaken = 0;
    QString name;
    std::unique_ptr<db::Connection> idle; ///< Null while the program has it.
    static inline Charity* entered = nullptr;
};
