#pragma once

#include "ui/fields/FieldSet.h"

class TPerson;

/// Writes to the donor, as the form was filled from him, those of the fields that the user has changed, so that
/// another computer's changes survive; one that both have changed is refused (`WriteThroughRecord::save`). A list
/// that was emptied leaves its column as it is. False when nothing was stored; the user has been told why.
bool saveDonorChanges(TPerson& donor, const FieldSet& fields);
