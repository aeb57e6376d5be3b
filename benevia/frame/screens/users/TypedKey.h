#pragma once

#include "ui/Fields.h"

/// Makes the field red while `isTaken` holds, and on leaving it says so and returns to it.
void refuseDuplicates(Field& field, const ui::Condition& isTaken, const QString& message);

/// A key of `table` that the user types, in a field named after its column. Insert proposes the next one, and that
/// of another row than `edited` is refused. `proposed`, when given, makes the proposal.
void offerTypedKey(NumberField& field, const QString& table, const Id& edited, const QString& duplicateMessage,
                   const std::function<Id()>& proposed = {});
