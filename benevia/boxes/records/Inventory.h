#pragma once

#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakPersonClass.h"
#include "db/Edits.h"

/// The register of the boxes themselves.
namespace inventory {

struct NewBox {
    Id number = 0;
    Id type = 0;
    GholakState state = GholakState::NotPlaced;
    QString comment;
};

/// One above the largest number of that type.
Id nextNumber(Id type);
/// Refused, without a message, when the type has a box of that number.
Outcome add(const NewBox& box);
/// Writes the comment when the edit has changed it, refusing one that another computer has changed meanwhile.
Outcome saveComment(Id box, const db::Edit& edit);
/// Fails for a box that has a history.
Outcome remove(Id box);
/// Makes a box unusable, and takes it from its holder as `removal` says. Without one, a box that is held is refused.
Outcome retire(Id box, const std::optional<BoxRemoval>& removal);
/// Puts a retired box back into store. Refused, without a message, for any other.
Outcome restore(Id box);

/// For a combo: the key and the type's name of each box that bears the number.
Sql numbered(const Value& number);
/// Rows of `Gholak` with the names of type and state, the holder `TahvilGirandeh`, and the number of `Holders`,
/// which should never be above 1.
Sql list(const Sql& where);
/// Every donor with each box that he holds or held, or once without one. `where` may name `Person`, `GholakPerson`
/// and `Gholak`.
Sql search(const Sql& where);

} // namespace inventory
