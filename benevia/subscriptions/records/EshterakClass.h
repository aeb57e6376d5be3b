#pragma once

#include "donors/records/WriteThroughRecord.h"

enum class VREshterakField {
    TDonorId,
    TEhdakonandeh,
    TAmount,
    TEshterakType,
    TStreet,
    TMobile,
    TPhone,
    TAddress,
    TComment,
    TStreetRadif,
    TMamorSabt,
    TMamorHazf,
    TSabtDate,
    THazfType,
};

/// A subscription that is already registered. Its changes are logged, and leave `EditInfo` alone.
///
/// `set` (see `WriteThroughRecord`) takes EhdaKonandeh, Amount, StreetId, Mobile, Phone, Address, Comment,
/// StreetRadif, MamorSabtId, MamorHazfId, SabtDate and HazfTypeId; `row()` has every column.
class TEshterak : public WriteThroughRecord {
public:
    explicit TEshterak(Id EshterakId);

    /// Changes one field; a number may come as it was typed. An empty amount, row, agent, date or reason changes
    /// nothing, and neither does `TEshterakType`. `TDonorId` asks the user first, so it cannot be part of a
    /// larger operation; the subscription's payments then follow it to the new donor, and so do its waiting messages
    /// and those of its receipts, as `smsqueue::followDonor` says.
    Outcome EditField(VREshterakField FieldName, const Value& NewValue);

    /// Changes the amount, the period type or both, and credits the agent with the difference (`EshterakChange`).
    /// Without an agent nothing happens. An ended subscription keeps its amount, and says so.
    Outcome EditFieldAmountOrEshterakType(Rials newAmount, Id newEshterakTypeId, Id MamorSelectId);
    /// Changes the amount and the period type together, to nobody's credit.
    Outcome setTerms(Rials amount, Id periodType);

    /// Ends the subscription: until `ReActiveDate`, or for good if that is empty.
    Outcome SetHazf(const QString& HazfDate, Id HazfType, Id MamorHazf, const QString& ReActiveDate);
    /// The same, but refused without a message for one that has ended already.
    Outcome endIfActive(const QString& HazfDate, Id HazfType, Id MamorHazf, const QString& ReActiveDate);
    /// Refused, without a message, for a subscription that is active.
    Outcome SetActive();

private:
    Outcome changeDonor(Id donor);
};
