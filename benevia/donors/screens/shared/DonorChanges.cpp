#include "donors/screens/shared/DonorChanges.h"

#include "db/Attempt.h"
#include "donors/records/Donors.h"
#include "donors/records/PersonClass.h"

bool saveDonorChanges(TPerson& donor, const FieldSet& fields)
{
    db::Edit edit = fields.edit();
    std::erase_if(edit.entered, [](const auto& column) { return column.second.isNull(); });
    return attempt(NotSavedHeading, [&] {
        if (!donor.exists() || !donor.save(edit))
            throw Refusal(donors::noSuchDonor);
    });
}
