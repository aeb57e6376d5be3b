#pragma once

#include "donors/records/WriteThroughRecord.h"

/// A donor who is already registered. See `WriteThroughRecord` for reading and writing.
///
/// Logged and stamped: Name, Family, FatherName, NationalCode, IdCertNo, BirthDate, Job, Title, Shenaseh, Comment,
/// PreNameId, PostNameId, RateId, Sex, Marrid, the flags Eshterak, Gholak and Cash, and the contacts: Address,
/// HomeAddr, OfficeAddr, Phone (column Tell), HomePhone (HomeTell), OfficePhone (OfficeTell), Fax, Mobile, Mobile2.
/// The donor's placements and subscriptions that hold a contact follow it when it changes.
///
/// Written alone: Accept, UserId, Year, InsertDate, CreateInfo, EditInfo.
class TPerson : public WriteThroughRecord {
public:
    explicit TPerson(Id PersonId);
    /// The donor as `Person.*` of `shown` has him, such as the row that a form was filled from. The missing row
    /// makes a record that does not exist.
    explicit TPerson(db::Row shown);
};
