#include "donors/records/Account.h"

#include "core/Text.h"
#include "db/Database.h"

namespace account {

namespace {

Sql ledger(Id donor)
{
    return Sql("SELECT PersonAcc.*, AccTypeName, BranchName FROM PersonAcc"
               " LEFT JOIN AccType ON AccType.AccTypeId = PersonAcc.AccTypeId"
               " LEFT JOIN Branch ON Branch.BranchId = PersonAcc.BranchId WHERE PersonId = ?",
               donor);
}

Rials total(const QString& table, Id donor)
{
    return db::queryValue(Sql("SELECT SUM(Amount) FROM " + table + " WHERE PersonId = ?", donor)).number();
}

} // namespace

Sql receipts(Id donor, const ReceiptFilter& filter)
{
    std::vector conditions{equals("PersonId", donor)};
    if (filter.state != ReceiptFilter::All)
        conditions.emplace_back(filter.state == ReceiptFilter::Open ? "COALESCE(VosoolDate, '') = ''"
                                                                    : "VosoolDate <> ''");
    if (!filter.from.isEmpty())
        conditions.emplace_back("Date >= ?", filter.from);
    if (!filter.to.isEmpty())
        conditions.emplace_back("Date <= ?", filter.to);
    return Sql("SELECT GhabzNo, GhabzID, Date, Babat, HesabName, GhabzState, Amount, PardakhtTypeName, VosoolDate,"
               " EbtalDate, PardakhtCmnt, Cmnt, PersonId, AccTypeId, GhabzID * 10 + AccTypeId AS RowKey"
               " FROM vw_AllGhabz WHERE ? ORDER BY Date DESC, AccTypeId, GhabzID DESC",
               allOf(conditions));
}

Sql payments(Id donor)
{
    return ledger(donor) + "ORDER BY PersonAccId";
}

Sql paymentsNewestFirst(Id donor)
{
    return ledger(donor) + "ORDER BY Date DESC, PersonAccId DESC";
}

Sql creditMovements(Id donor)
{
    return Sql("SELECT Etebary.*, AccTypeName, PardakhtTypeName,"
               " CASE WHEN BedOrBes = 1 THEN -Amount ELSE 0 END AS BedStr,"
               " CASE WHEN BedOrBes = 0 THEN Amount ELSE 0 END AS BesStr FROM Etebary"
               " LEFT JOIN AccType ON AccType.AccTypeId = Etebary.AccTypeId"
               " LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = Etebary.PardakhtTypeId"
               " WHERE PersonId = ? ORDER BY EtebaryId",
               donor);
}

Rials billed(Id donor)
{
    return total("vw_AllGhabz", donor);
}

Rials paid(Id donor)
{
    return total("PersonAcc", donor);
}

QString rolesOf(Id donor)
{
    QStringList roles;
    const auto addReceipts = [&](const QString& table, const char* kind) {
        if (const qint64 count = db::count(table, equals("PersonId", donor)))
            roles << "پرداخت کننده " + QString::number(count) + kind;
    };
    const db::Table subscriptions =
        db::query(Sql("SELECT EshterakId, GhabzTypeName, Amount FROM Eshterak LEFT JOIN GhabzType USING (GhabzTypeId)"
                      " WHERE PersonId = ? ORDER BY EshterakId",
                      donor));
    const db::Table boxes =
        db::query(Sql("SELECT GholakNo, GholakTypeName FROM GholakPerson LEFT JOIN Gholak USING (GholakId)"
                      " LEFT JOIN GholakType ON GholakType.GholakTypeId = Gholak.GholakTypeId"
                      " WHERE PersonId = ? AND GholakPerson.Hazf = 0 ORDER BY GholakPersonId",
                      donor));

    addReceipts("Cash", " قبض موردی");
    for (const db::Row& row : subscriptions) {
        roles << "مشترک با ش اشتراک " + row.text("EshterakId") + ' ' + row.text("GhabzTypeName") + ' ' +
                     TLib::StringToPrice(row.number("Amount")) + " ریال";
    }
    for (const db::Row& row : boxes)
        roles << "تحویل گیرنده قلک به ش " + row.text("GholakNo") + " از نوع " + row.text("GholakTypeName");
    addReceipts("OrderGhabz", " قبض تاج گل");
    addReceipts("ZebhGhabz", " قبض ذبح");
    return roles.join(" - ");
}

} // namespace account
