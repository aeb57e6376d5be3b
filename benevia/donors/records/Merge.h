#pragma once

#include "db/Sql.h"
#include "db/Table.h"

/// What a duplicate must share with a donor. All that is asked for must hold.
struct Similarity {
    bool name = true;
    bool family = true;
    bool phones = false; ///< A mobile number among the mobile numbers, or a telephone among the telephones.
};

/// A condition on `Person`: the others who may be the same person as `donor`, a row of that table.
Sql possibleDuplicatesOf(const db::Row& donor, Similarity similarity);

/// Hands everything that `duplicate` has over to `main`, and deletes it: all or nothing, and for good.
/// Of a link that both have, the main donor's stays.
Outcome mergeDonors(Id main, Id duplicate);
