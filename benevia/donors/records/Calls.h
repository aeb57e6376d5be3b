#pragma once

#include "db/Database.h"

inline constexpr auto NoSuchCallText = "این تماس دیگر وجود ندارد.";

/// The telephone calls to a donor about one of his records, in `LogCall`. The writes throw.
struct CallLog {
    Id donor = 0;
    QString table; ///< "Person", "Eshterak" or "Gholak".
    Id record = 0;

    /// Whether it names a donor and a record, and so can take a call.
    bool isComplete() const { return donor != 0 && !table.isEmpty() && record != 0; }

    Sql list() const;
    /// The call, or the missing row.
    db::Row read(Id call) const;
    /// Stores a call in the place of `edited`, or for 0 as a new one of this user.
    void save(Id edited, const db::Columns& columns) const;
    void remove(Id call) const;
};
