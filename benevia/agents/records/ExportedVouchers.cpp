#include "agents/records/Vouchers.h"
#include "core/Clock.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "db/Transaction.h"

#include <QSqlDatabase>
#include <algorithm>

namespace {

/// How long another computer may take to give a package one receipt or one file, with room for its clock to be
/// ahead of ours.
constexpr int goingSeconds = 5 * 60;

Sql given(VoucherPackage package, const db::Row& receipt)
{
    return Sql("Package = ? AND AccTypeId = ? AND GhabzID = ?", static_cast<int>(package), receipt["AccTypeId"],
               receipt["GhabzID"]);
}

/// The marks going in `document`, or with `receipt` only its own.
Sql goingIn(VoucherPackage package, const Value& document, const db::Row* receipt)
{
    const Sql going("Package = ? AND Document = ? AND Going IS NOT NULL", static_cast<int>(package), document);
    return receipt ? Sql("? AND ?", going, given(package, *receipt)) : going;
}

QString moment(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

QString keyOf(VoucherPackage package, const db::Row& receipt)
{
    return QString("%1/%2/%3")
        .arg(static_cast<int>(package))
        .arg(receipt.number("AccTypeId"))
        .arg(receipt.number("GhabzID"));
}

/// The moment at which this program marked each receipt going, in the database that it marked them in. Its exports
/// run one at a time, so a mark that still holds the moment written here was left by an export that has ended; one
/// that holds another was made since by another computer, which may be giving it now.
QHash<QString, QString>& markedHere()
{
    static QString database;
    static QHash<QString, QString> marked;
    const QSqlDatabase handle = db::connection().handle();
    if (QString now = handle.hostName() + '/' + handle.databaseName(); now != database) {
        marked.clear();
        database = std::move(now);
    }
    return marked;
}

/// Whether the export that marked the receipt going at `since` has ended.
bool hasEnded(VoucherPackage package, const db::Row& receipt, const QString& since)
{
    return markedHere().value(keyOf(package, receipt)) == since || since < moment(Clock::now().addSecs(-goingSeconds));
}

} // namespace

ShiftExport& ShiftExport::operator+=(const ShiftExport& other)
{
    entered += other.entered;
    before += other.before;
    elsewhere += other.elsewhere;
    whole = whole && other.whole;
    files += other.files;
    return *this;
}

exportedVouchers::Mark exportedVouchers::markOf(VoucherPackage package, const db::Row& receipt)
{
    using enum Stand;
    const db::Table found =
        db::query(Sql("SELECT Document, Going FROM VoucherExport WHERE ?", given(package, receipt)));
    if (found.isEmpty())
        return {};
    const db::Row mark = found[0];
    if (mark["Going"].isNull())
        return {Given, mark["Document"]};
    return {hasEnded(package, receipt, mark.text("Going")) ? Left : Elsewhere, mark["Document"]};
}

bool exportedVouchers::markGoing(VoucherPackage package, const db::Row& receipt, const Mark& seen,
                                 const Value& document)
{
    Transaction transaction;
    const Mark now = markOf(package, receipt);
    if (now.stand != seen.stand || now.document != seen.document)
        return false;
    const QString since = moment(Clock::now());
    if (seen.stand == Stand::Fresh) {
        db::insert("VoucherExport", {{"Package", static_cast<int>(package)},
                                     {"AccTypeId", receipt["AccTypeId"]},
                                     {"GhabzID", receipt["GhabzID"]},
                                     {"VosoolDate", receipt["VosoolDate"]},
                                     {"Document", document},
                                     {"CreateInfo", TLib::UserInfo()},
                                     {"Going", since}});
    } else {
        db::update("VoucherExport", {{"Document", document}, {"CreateInfo", TLib::UserInfo()}, {"Going", since}},
                   given(package, receipt));
    }
    transaction.commit();
    markedHere().insert(keyOf(package, receipt), since);
    return true;
}

qint64 exportedVouchers::markGiven(VoucherPackage package, const Value& document, const db::Row* receipt)
{
    Transaction transaction;
    const qint64 marks = db::update("VoucherExport", {{"Going", Value()}}, goingIn(package, document, receipt));
    transaction.commit();
    return marks;
}

qint64 exportedVouchers::forget(VoucherPackage package, const Value& document, const db::Row* receipt)
{
    Transaction transaction;
    const qint64 marks = db::remove("VoucherExport", goingIn(package, document, receipt));
    transaction.commit();
    return marks;
}

bool exportedVouchers::isNamed(VoucherPackage package, const Value& document)
{
    return db::exists("VoucherExport", Sql("Package = ? AND Document = ?", static_cast<int>(package), document));
}

Id exportedVouchers::highestGoing(VoucherPackage package)
{
    // From the index of the marks going, not from all that the package was ever given; as a range, which leads
    // PostgreSQL to that index rather than to the package's documents.
    const db::Table going = db::query(
        Sql("SELECT Document FROM VoucherExport WHERE Package = ? AND Going > ''", static_cast<int>(package)));
    Id highest = 0;
    for (const db::Row& mark : going)
        highest = std::max(highest, mark.number("Document"));
    return highest;
}
