#pragma once

#include "db/Database.h"

/// Finding, naming and registering donors.
namespace donors {

inline constexpr auto noSuchDonor = "دهشمندی با این شماره وجود ندارد.";
/// The same, naming the number: "دهشمندی به شماره101 وجود ندارد."
QString missingText(Id donor);
/// Refuses, with `missingText`, a donor who is not stored: one merged into another or deleted on another computer
/// since the clerk chose him. Call it within the transaction of the write that names him, which he then cannot leave.
void require(Id donor);

inline const QStringList phoneColumns{"Tell", "HomeTell", "OfficeTell", "Fax"};
inline const QStringList mobileColumns{"Mobile", "Mobile2"};
inline const QStringList addressColumns{"Address", "HomeAddr", "OfficeAddr"};

/// The `Person` row with `PreNameText` and `PostNameText`, or the missing row.
db::Row read(Id donor);
/// As `read` does, in one statement for all of them; a donor who is not there has no row.
db::Table readEach(std::vector<qint64> donors);
/// The name and the family of such a row.
QString fullName(const db::Row& donor);
/// The same between the prefix and the suffix.
QString titledName(const db::Row& donor);
/// Whole rows of `Person`, by family and name.
Sql byFamily(const Sql& where);

/// What two donors may have in common.
enum class Likeness { Name, Phone, Mobile };
/// A condition on `Person`: the family and name, the phones or the mobiles contain `text` and `firstName`. `text` is
/// the family or the number.
Sql alike(Likeness likeness, const QString& text, const QString& firstName = {});
/// Why a statement of alike() donors reads them whole: no index finds a part of a name.
inline const char* const whyAlike = "a donor's duplicates share a part of his names or numbers";
/// Whether another donor than `donor` is alike().
bool hasAlike(Id donor, Likeness likeness, const QString& text, const QString& firstName);

/// Inserts a donor with the stamps and, unless `Title` is given, the usual salutation, and raises "PersonNew".
/// Returns the key. Throws.
Id insert(const db::Columns& columns);
/// Writes one column without a stamp, a log or the copies that `TPerson` makes.
Outcome overwrite(Id donor, const QString& column, const Value& value);

} // namespace donors
