#pragma once

#include "ui/fields/FieldSet.h"

/// Writes to the donor those of the fields that the user has changed, so that another computer's changes survive.
/// A list that was emptied leaves its column as it is. False when nothing was stored; the user has been told why.
bool saveDonorChanges(Id donor, const FieldSet& fields);
