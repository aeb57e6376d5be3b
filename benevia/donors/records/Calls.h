#pragma once

#include "db/Edits.h"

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
    /// Stores a new call of this user for 0. Of the call `edited` it writes only what the edit changed, and refuses
    /// what another computer has changed meanwhile.
    void save(Id edited, const db::Edit& edit) const;
    void remove(Id call) const;
};
