#include "donors/records/DonorSelection.h"

#include "db/Database.h"

namespace selection {

namespace {

const char* const whyEveryDonor = "the donors are chosen by any of their data and by what each has given, and by "
                                  "filters that no index serves";

} // namespace

Sql donorList(const Sql& where)
{
    return Sql("SELECT Person.PersonId, PreNameText, Name, Family, PostNameText, " + totalGiven +
                   " AS SumAmount, BranchName, FatherName, InsertDate, NationalCode, IdCertNo, BirthDate, Job, RateName,"
                   " Mobile, Mobile2, Person.Tell, Person.Address, HomeTell, HomeAddr, OfficeTell, Fax, OfficeAddr, Person.Comment, Title,"
                   " Sex, Marrid, Accept, Selected FROM Person LEFT JOIN Rate ON Rate.RateId = Person.RateId"
                   " LEFT JOIN PostNames ON PostNames.PostNameId = Person.PostNameId"
                   " LEFT JOIN PreNames ON PreNames.PreNameId = Person.PreNameId"
                   " LEFT JOIN Branch ON Branch.BranchId = Person.BranchId WHERE ? ORDER BY Person.PersonId",
               where)
        .readingWhole("Person", whyEveryDonor);
}

Sql linked(const QString& table, const QString& key, const Sql& match, int least)
{
    return Sql(QString("Person.PersonId IN (SELECT PersonId FROM %1 WHERE ?"
                       " GROUP BY PersonId HAVING COUNT(DISTINCT %2) >= ?)")
                   .arg(table, key),
               match, least);
}

void mark(const Sql& where, bool marked)
{
    db::execute(Sql("UPDATE Person SET Selected = ? WHERE ?", marked, allOf({Sql("Selected <> ?", marked), where}))
                    .readingWhole("Person", whyEveryDonor));
}

void mark(const std::vector<Id>& donors, bool marked)
{
    // A statement takes only so many values.
    constexpr std::ptrdiff_t atOnce = 500;
    Transaction transaction;
    for (auto first = donors.begin(); first != donors.end();) {
        const auto last = first + std::min(atOnce, donors.end() - first);
        db::update("Person", {{"Selected", marked}},
                   allOf({Sql("Selected <> ?", marked), Sql("PersonId IN (?)", listOf(std::vector(first, last)))}));
        first = last;
    }
    transaction.commit();
}

Outcome setFlag(Id donor, const QString& column, bool value)
{
    return operation([&] { db::update("Person", {{column, value}}, equals("PersonId", donor)); });
}

Outcome settleLineFlags()
{
    return operation([] {
        for (const char* flag : {"Cash", "Eshterak", "Gholak"})
            db::update("Person", {{flag, 0}}, equals(flag, {}));
    });
}

} // namespace selection
