#include "donors/screens/shared/DonorFilters.h"

#include "donors/records/Lookups.h"

Filter& addDonorGroupFilter(Filters& filters, const QString& donorColumn)
{
    return filters.membership("DonorGroup",
                              "گروه دهشمند:", donorColumn + " IN (SELECT PersonId FROM PersonGroup WHERE GroupId = ?)",
                              lookups::groups());
}

Filter& addDonorTagFilter(Filters& filters, const QString& donorColumn)
{
    return filters.membership("DonorTag",
                              "کلید واژه :", donorColumn + " IN (SELECT PersonId FROM PersonTag WHERE TagId = ?)",
                              lookups::tags());
}
