#pragma once

#include "db/Edits.h"

inline constexpr auto NoVolunteerText = "دهشمند وارد شده داوطلب نیست";

/// A volunteer is a donor with a row in `vo_Volunteer`, and every `vo_` table knows him by his `PersonId`.
/// The writes throw.
namespace volunteers {

/// The keys and names of one code list: "FamilyType" stands for `vo_FamilyType`.
Sql codes(const QString& list);

/// The `vo_Volunteer` row, or the missing row.
db::Row read(Id donor);
/// The `Person` row of a volunteer with his `VolunteerId` and `Active`; the missing row for any other donor.
db::Row readDonor(Id donor);
/// The donor who has that volunteer number, or 0. Numbers may repeat: the first donor is taken.
Id findByNumber(Id volunteerNumber);
Id proposedNumber();

/// Who they are and how to reach them. `where` speaks of `vo_Volunteer` and `Person`.
Sql list(const Sql& where);
/// The same with the assessments in words. `where` may also speak of `vo_VolunteerProjeh`, and then one and the same
/// project must meet all of that.
Sql assessed(const Sql& where);

/// Registers an active volunteer and logs it. For a donor who is one already it writes nothing, and answers his row.
db::Row enrol(Id donor, const db::Columns& columns);
/// Writes what the edit changed, refusing what another computer has changed meanwhile.
void update(Id donor, const db::Edit& edit);
/// Refuses unless the donor is, or still is, a volunteer.
void require(Id donor);
/// Deletes all his `vo_` rows. The donor stays, and so do the files of his documents.
void remove(Id donor);

/// His documents, each with its `PicTypeName`.
Sql documents(Id donor);
QByteArray pictureOf(Id document);
/// Where an edit of a document holds its picture: the bytes of the JPEG file.
inline constexpr auto ScanColumn = "Scan";
/// Stores a document in the place of `edited`, or as a new one for 0, and answers its key. `edit` holds the
/// `PicTypeId` and the picture as `ScanColumn`; of a stored document only what it has changed is written, and what
/// another computer has changed meanwhile is refused.
Id saveDocument(Id donor, Id edited, const db::Edit& edit);
void removeDocument(Id document);

} // namespace volunteers
