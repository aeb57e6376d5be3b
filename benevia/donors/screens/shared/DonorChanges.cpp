#include "donors/screens/shared/DonorChanges.h"

#include "db/Attempt.h"
#include "donors/records/Donors.h"
#include "donors/records/PersonClass.h"
#include "ui/fields/Field.h"

bool saveDonorChanges(Id donor, const FieldSet& fields)
{
    db::Columns changes;
    for (const Field* field : fields) {
        if (field->isStored() && !field->isReadOnly() && field->isModified() && !field->value().isNull())
            changes.emplace_back(field->column(), field->value());
    }
    return attempt(NotSavedHeading, [&] {
        if (TPerson person(donor); !person.exists() || !person.set(changes))
            throw Refusal(donors::noSuchDonor);
    });
}
