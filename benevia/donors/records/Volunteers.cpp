#include "donors/records/Volunteers.h"

#include "db/Log.h"
#include "db/Pictures.h"
#include "db/RequireRow.h"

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

Sql list(const Sql& where)
{
    return Sql("SELECT VolunteerId, Person.PersonId, Name, Family, FatherName, IdCertNo, Tell, Mobile, NationalCode,"
               " Active, Address FROM ? WHERE ? ORDER BY Person.PersonId",
               withDonor(), where);
}

Sql assessed(const Sql& where)
{
    return Sql("SELECT DISTINCT Person.PersonId, Name, Family, FatherName, BirthDate, FamilyTypeName,"
               " CulturalTypeName, CoverTypeName, FinancialTypeName, SocialTypeName, vo_Volunteer.Comment, Tell,"
               " Mobile, Address, HomeTell, HomeAddr, Job, OfficeTell, OfficeAddr, InsertDate, Sex, Active FROM ?"
               " LEFT JOIN vo_FamilyType ON vo_FamilyType.FamilyTypeId = vo_Volunteer.FamilyTypeId"
               " LEFT JOIN vo_CulturalType ON vo_CulturalType.CulturalTypeId = vo_Volunteer.CultureTypeId"
               " LEFT JOIN vo_CoverType ON vo_CoverType.CoverTypeId = vo_Volunteer.CoverTypeId"
               " LEFT JOIN vo_FinancialType ON vo_FinancialType.FinancialTypeId = vo_Volunteer.FinancialTypeId"
               " LEFT JOIN vo_SocialType ON vo_SocialType.SocialTypeId = vo_Volunteer.SocialTypeId"
               " LEFT JOIN vo_VolunteerProjeh ON vo_VolunteerProjeh.PersonId = vo_Volunteer.PersonId"
               " WHERE ? ORDER BY Person.PersonId",
               withDonor(), where);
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

Id saveDocument(Id donor, Id edited, Id type, const QByteArray& picture)
{
    Transaction transaction;
    require(donor);
    Id document = edited;
    if (edited == 0)
        document = db::insertNumbered("vo_VolunteerPic", "VolunteerPicId", {{"PersonId", donor}, {"PicTypeId", type}});
    else
        db::requireRow(db::update("vo_VolunteerPic", {{"PicTypeId", type}},
                                  Sql("VolunteerPicId = ? AND PersonId = ?", edited, donor)),
                       "این مدرک دیگر وجود ندارد.");
    storePicture(document, picture);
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
