#include "donors/records/Volunteers.h"

#include "db/Log.h"
#include "db/Pictures.h"
#include "db/RequireRow.h"

#include <QCryptographicHash>

namespace volunteers {
namespace {

Sql withDonor()
{
    return "vo_Volunteer JOIN Person ON Person.PersonId = vo_Volunteer.PersonId";
}

void storePicture(Id document, const QByteArray& picture)
{
    if (!TLib::SavePic(picture, "vo_VolunteerPic", "Pic", "VolunteerPicId", document))
        throw Failure("تصویر ذخيره نشد.");
}

bool isScan(const std::pair<QString, Value>& column)
{
    return column.first == ScanColumn;
}

QByteArray pictureIn(const db::Columns& columns)
{
    const auto scan = std::ranges::find_if(columns, isScan);
    return scan == columns.end() ? QByteArray() : scan->second.bytes();
}

/// A picture as an edit compares it.
Value digestOf(const QByteArray& picture)
{
    return QString(QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex());
}

db::Edit digested(db::Edit edit)
{
    for (db::Columns* columns : {&edit.shown, &edit.entered}) {
        for (auto& column : *columns) {
            if (isScan(column))
                column.second = digestOf(column.second.bytes());
        }
    }
    return edit;
}

/// Of the edit, what the stored document does not hold yet. Refuses what another computer has changed meanwhile.
db::Columns editsOf(Id donor, Id document, const db::Edit& edit)
{
    const Sql row("SELECT * FROM vo_VolunteerPic WHERE VolunteerPicId = ? AND PersonId = ?", document, donor);
    const db::Table stored = db::query(row).withColumn(
        ScanColumn, [](const db::Row& found) { return digestOf(pictureOf(found.number("VolunteerPicId"))); });
    if (stored.isEmpty())
        throw Refusal("این مدرک دیگر وجود ندارد.");
    return db::editsSince(stored[0], digested(edit));
}

} // namespace

Sql codes(const QString& list)
{
    return Sql(QString("SELECT %1Id, %1Name FROM vo_%1 ORDER BY %1Id").arg(list));
}

db::Row read(Id donor)
{
    return db::find("vo_Volunteer", "PersonId", donor);
}

db::Row readDonor(Id donor)
{
    return db::queryRow(
        Sql("SELECT Person.*, VolunteerId, Active FROM ? WHERE Person.PersonId = ?", withDonor(), donor));
}

Id findByNumber(Id volunteerNumber)
{
    return db::queryValue(Sql("SELECT MIN(PersonId) FROM vo_Volunteer WHERE VolunteerId = ?", volunteerNumber))
        .number();
}

Id proposedNumber()
{
    return db::proposedKey("vo_Volunteer", "VolunteerId");
}

// In the order of the volunteers' keys, so that the engine reads the few volunteers and finds each donor by his key,
// where the order of the donors' keys would have it read every donor.
Sql list(const Sql& where)
{
    return Sql("SELECT VolunteerId, Person.PersonId, Name, Family, FatherName, IdCertNo, Tell, Mobile, NationalCode,"
               " Active, Address FROM ? WHERE ? ORDER BY vo_Volunteer.PersonId",
               withDonor(), where)
        .readingWhole("vo_Volunteer|Person", "every volunteer, found by a part of his donor's data");
}

Sql assessed(const Sql& where)
{
    return Sql("SELECT DISTINCT vo_Volunteer.PersonId, Name, Family, FatherName, BirthDate, FamilyTypeName,"
               " CulturalTypeName, CoverTypeName, FinancialTypeName, SocialTypeName, vo_Volunteer.Comment, Tell,"
               " Mobile, Address, HomeTell, HomeAddr, Job, OfficeTell, OfficeAddr, InsertDate, Sex, Active FROM ?"
               " LEFT JOIN vo_FamilyType ON vo_FamilyType.FamilyTypeId = vo_Volunteer.FamilyTypeId"
               " LEFT JOIN vo_CulturalType ON vo_CulturalType.CulturalTypeId = vo_Volunteer.CultureTypeId"
               " LEFT JOIN vo_CoverType ON vo_CoverType.CoverTypeId = vo_Volunteer.CoverTypeId"
               " LEFT JOIN vo_FinancialType ON vo_FinancialType.FinancialTypeId = vo_Volunteer.FinancialTypeId"
               " LEFT JOIN vo_SocialType ON vo_SocialType.SocialTypeId = vo_Volunteer.SocialTypeId"
               " LEFT JOIN vo_VolunteerProjeh ON vo_VolunteerProjeh.PersonId = vo_Volunteer.PersonId"
               " WHERE ? ORDER BY vo_Volunteer.PersonId",
               withDonor(), where)
        .readingWhole("vo_Volunteer|vo_VolunteerActivity|vo_VolunteerSkill|vo_VolunteerProjeh|Person",
                      "the volunteers are found by any of their assessments, activities, skills and projects");
}

db::Row enrol(Id donor, const db::Columns& columns)
{
    Transaction transaction;
    if (const db::Row already = read(donor))
        return already;
    db::insert("vo_Volunteer", db::Columns{{"PersonId", donor}, {"Active", true}} + columns);
    const QString number = QString::number(donor);
    TLib::SetLog("ثبت  داوطلب جدید" + number, ":شماره دهشمند " + number, {}, {}, 0);
    transaction.commit();
    return {};
}

void update(Id donor, const db::Edit& edit)
{
    db::updateEdits({"vo_Volunteer", "PersonId", donor, NoVolunteerText}, edit);
}

void require(Id donor)
{
    if (!read(donor))
        throw Refusal(NoVolunteerText);
}

void remove(Id donor)
{
    Transaction transaction;
    for (const char* table :
         {"vo_VolunteerActivity", "vo_VolunteerProjeh", "vo_VolunteerSkill", "vo_VolunteerPic", "vo_Volunteer"})
        db::remove(table, equals("PersonId", donor));
    transaction.commit();
}

Sql documents(Id donor)
{
    return Sql("SELECT vo_VolunteerPic.*, PicTypeName FROM vo_VolunteerPic LEFT JOIN vo_PicType USING (PicTypeId)"
               " WHERE PersonId = ? ORDER BY VolunteerPicId",
               donor);
}

QByteArray pictureOf(Id document)
{
    return TLib::LoadPic("vo_VolunteerPic", "Pic", "VolunteerPicId", document);
}

Id saveDocument(Id donor, Id edited, const db::Edit& edit)
{
    Transaction transaction;
    require(donor);
    db::Columns edits = edited == 0 ? edit.entered : editsOf(donor, edited, edit);
    const bool repictured = std::erase_if(edits, isScan) > 0;
    Id document = edited;
    if (edited == 0)
        document = db::insertNumbered("vo_VolunteerPic", "VolunteerPicId", db::Columns{{"PersonId", donor}} + edits);
    else if (!edits.empty())
        db::update("vo_VolunteerPic", edits, equals("VolunteerPicId", edited));
    if (repictured)
        storePicture(document, pictureIn(edit.entered));
    transaction.commit();
    return document;
}

void removeDocument(Id document)
{
    Transaction transaction;
    const Sql row = equals("VolunteerPicId", document);
    if (db::exists("vo_VolunteerPic", row))
        storePicture(document, {}); // the file goes only after the commit
    db::remove("vo_VolunteerPic", row);
    transaction.commit();
}

} // namespace volunteers
