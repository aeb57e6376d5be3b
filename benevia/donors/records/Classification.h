#pragma once

#include "core/Types.h"

#include <QString>

// Adding what the donor holds already, and removing what the donor lacks, is done without a change.
// The groups' counterparts are in PersonLib.h.

/// The tag of that name, which is entered if there is none. 0 when that fails.
Id tagNamed(const QString& name);
Outcome addTagToPerson(Id tag, Id donor);
Outcome removeTagFromPerson(Id tag, Id donor);

/// The donor's other values of the property stay.
Outcome addPropertyToPerson(Id property, const QString& value, Id donor);
Outcome removePropertyFromPerson(Id property, const QString& value, Id donor);
