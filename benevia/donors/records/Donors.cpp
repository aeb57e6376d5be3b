#include "donors/records/Donors.h"

#include "core/VRVar.h"
#include "db/Phrases.h"
#include "donors/records/PersonLib.h"
#include "sms/records/Projehsms.h"

namespace donors {

namespace {

QString salutation(const db::Row& donor)
{
    const QString suffix = donor.text("PostNameText");
    return "حضور محترم سرور گرامی " + donor.text("PreNameText") + ' ' + fullName(donor) +
           (suffix.isEmpty() ? QString() : ' ' + suffix);
}

} // namespace

QString missingText(Id donor)
{
    return "دهشمندی به شماره" + QString::number(donor) + " وجود ندارد.";
}

void require(Id donor)
{
    if (!db::exists("Person", equals("PersonId", donor)))
        throw Refusal(missingText(donor));
}

namespace {

const QString withTitles = "SELECT Person.*, PreNameText, PostNameText FROM Person"
                           " LEFT JOIN PreNames ON PreNames.PreNameId = Person.PreNameId"
                           " LEFT JOIN PostNames ON PostNames.PostNameId = Person.PostNameId";

} // namespace

db::Row read(Id donor)
{
    return db::queryRow(Sql(withTitles + " WHERE PersonId = ?", donor));
}

db::Table readEach(std::vector<qint64> donors)
{
    std::ranges::sort(donors);
    donors.erase(std::unique(donors.begin(), donors.end()), donors.end());
    return donors.empty() ? db::Table() : db::query(Sql(withTitles + " WHERE PersonId IN (?)", listOf(donors)));
}

QString fullName(const db::Row& donor)
{
    return QString(donor.text("Name") + ' ' + donor.text("Family")).trimmed();
}

QString titledName(const db::Row& donor)
{
    return QString(donor.text("PreNameText") + ' ' + fullName(donor) + ' ' + donor.text("PostNameText")).trimmed();
}

Sql byFamily(const Sql& where)
{
    return Sql("SELECT * FROM Person WHERE ? ORDER BY ?, ?, PersonId", where, alphabetical("Family"),
               alphabetical("Name"));
}

Sql alike(Likeness likeness, const QString& text, const QString& firstName)
{
    if (likeness != Likeness::Name && isContainedAsItStands(text)) {
        // A number holds the text where one of its endings begins with it (`PersonNumberPart`). The database orders
        // texts by their bytes, so those endings lie between the text and the text followed by the last character.
        return Sql("PersonId IN (SELECT PersonId FROM PersonNumberPart WHERE Kind = ? AND Part >= ? AND Part < ?)",
                   likeness == Likeness::Phone ? 1 : 2, text, text + QString::fromUcs4(U"\U0010FFFF"));
    }
    const Sql condition =
        likeness == Likeness::Name
            ? allOf({contains("Family", text), firstName.isEmpty() ? Sql() : contains("Name", firstName)})
            : anyContains(likeness == Likeness::Phone ? phoneColumns : mobileColumns, text);
    // No index finds a part of a name, but one that holds the compared columns and the key is read in the place of
    // every donor's whole row.
    return Sql("PersonId IN (SELECT PersonId FROM Person WHERE ?)", condition);
}

bool hasAlike(Id donor, Likeness likeness, const QString& text, const QString& firstName)
{
    const Sql another("SELECT 1 FROM Person WHERE PersonId <> ? AND ? LIMIT 1", donor,
                      alike(likeness, text, firstName));
    return !db::query(another.readingWhole("Person", whyAlike)).isEmpty();
}

Id insert(const db::Columns& columns)
{
    Transaction transaction;
    const Id key = NewPersonId();
    const QString stamp = TLib::UserInfo();
    db::insert("Person", columns + db::Columns{{"PersonId", key},
                                               {"BranchId", CurrentBranchId},
                                               {"Year", CurrentSolarYear},
                                               {"UserId", CurrentUserId},
                                               {"CreateInfo", stamp},
                                               {"EditInfo", stamp}});
    if (const db::Row donor = read(key); donor.text("Title").trimmed().isEmpty())
        db::update("Person", {{"Title", salutation(donor)}}, equals("PersonId", key));
    raiseSmsEvent("PersonNew", key);
    transaction.commit();
    return key;
}

Outcome overwrite(Id donor, const QString& column, const Value& value)
{
    return operation([&] {
        if (db::update("Person", {{column, value}}, equals("PersonId", donor)) == 0)
            throw Refusal(noSuchDonor);
    });
}

} // namespace donors
