#pragma once

#include "donors/records/WriteThroughRecord.h"

/// A donor's standing order for sacrifices in every period. Its properties are the columns of `ZebhEshterak`, but for
/// `MamorSabtId` and the stamps, and each change is stored and logged at once:
///
///     TZebhEshterak(id).set({{"EshterakState", false}, {"HazfDate", TodaySolarDate}});
///
/// An id that names nothing is refused without a message, so a reference cannot be cleared. That refuses the whole
/// `set`: leave out an agent or a reason that was not given. A new donor (`PersonId`) takes the subscription's waiting
/// messages, as `smsqueue::followDonor` says; its receipts are the donor's own, and stay his.
class TZebhEshterak : public WriteThroughRecord {
public:
    explicit TZebhEshterak(Id id);

    bool isActive() const { return row().flag("EshterakState"); }

    QString PersonName() const;
    QString GhabzTypeName() const { return nameBehind("GhabzTypeId"); }
    QString AnimalTypeName() const { return nameBehind("AnimalTypeId"); }
    QString ZebhBabatName() const { return nameBehind("ZebhBabatId"); }
    QString StreetName() const { return nameBehind("StreetId"); }
    QString HazfTypeName() const { return nameBehind("HazfTypeId"); }
    QString MamorHazfName() const { return nameBehind("MamorHazfId"); }

private:
    QString nameBehind(const QString& reference) const;
};
