#pragma once

#include "donors/records/WriteThroughRecord.h"

/// Who took a box back, why and when: what the removal dialog returns.
struct BoxRemoval {
    QString GholakHazfDate;
    Id GholakHazfTypeId = 0;
    Id GholakHazfMamorId = 0;
};

/// The placement of a box with a donor.
///
/// `set` (see `WriteThroughRecord`) takes, and logs: Address, Comment, Mobile, Phone, Tahvilgirandeh, StreetId,
/// StreetRadif, TakhliehTypeId (column GholakTakhliehTypeId), MamorSabtId and GholakID; and without a log HazfDate,
/// HazfTypeId, MamorHazfId and BranchId. `row()` has every column.
class TGholakPerson : public WriteThroughRecord {
public:
    /// The way to address a placement whose row is at hand, since a donor may have held a box more than once.
    static TGholakPerson byKey(Id GholakPersonId);
    /// The box's active placement.
    static TGholakPerson activeOf(Id GholakID);
    /// The donor's newest placement of the box: a removed one if `Hazf`, else an active one.
    TGholakPerson(Id GholakID, Id personId, bool Hazf);

    Id GholakID() const { return row().number("GholakId"); }
    Id DonorId() const { return row().number("PersonId"); }
    bool Hazf() const { return row().flag("Hazf"); }

    /// Moves the placement, with the box's receipts of its donor and what they paid, to another donor, so that both
    /// accounts still agree with their receipts. It asks the user first, so it cannot be part of a larger operation.
    /// Refused if declined, and without a message for an unknown donor.
    Outcome setDonorId(Id donor);

    /// Takes the box back, which is then not placed. Refused, without a message, for a removed placement.
    Outcome remove(const BoxRemoval& removal);
    /// Places the box again. Refused: without a message for an active placement, and with one while the box is
    /// retired or has another.
    Outcome reactivate();

private:
    explicit TGholakPerson(const Sql& which);
};
