#include "agents/records/Vouchers.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "frame/records/Accounting.h"

#include <algorithm>
#include <array>

namespace {

struct Side {
    QString codesOf;
    Rials debit = 0;
    Rials credit = 0;
    int remain = 0;
};

/// What the comment of both rows begins with: the receipt's number, which no correction changes.
QString commentHead(const db::Row& receipt)
{
    return " ش قبض " + receipt.text("GhabzNo") + '-';
}

/// One row of `tbl_Document`, column by column, as the package keeps it.
db::Columns voucherRow(const Value& document, const db::Row& receipt, const Side& side)
{
    const QString day = receipt.text("VosoolDate");
    return {{"Sanad_Num", document},
            {"SanadDate", day},
            {"KolCode", receipt.number(side.codesOf + "Kol")},
            {"MoeenCode", receipt.number(side.codesOf + "Moien")},
            {"TafsiliCode", receipt.number(side.codesOf + "Tafsily")},
            {"Comment", commentHead(receipt) + receipt.text("PardakhtCmnt")},
            {"Bed", side.debit},
            {"Bes", side.credit},
            {"IsNote", 0},
            {"Factor_Num", 1},
            {"Remain", side.remain},
            {"Tick", 0},
            {"SanadComment", QString("شیفت کاربر -" + day + '-' + receipt.text("VosoolUser"))},
            {"ChkNum", Value()},
            {"IsRecPayChk", Value()},
            {"CostCenterCode", 0}};
}

/// The debit and the credit of a receipt.
std::array<db::Columns, 2> voucherRows(const Value& document, const db::Row& receipt)
{
    const Rials amount = receipt.number("Amount");
    return {voucherRow(document, receipt, {.codesOf = "PardakhtType", .debit = amount, .remain = 10}),
            voucherRow(document, receipt, {.codesOf = "Hesab", .credit = amount})};
}

Sql insertion(const db::Columns& row)
{
    QStringList names;
    std::vector<Sql> values;
    for (const auto& [name, value] : row) {
        names << name;
        values.push_back(Sql::bound(value));
    }
    return Sql("INSERT INTO tbl_Document (" + names.join(", ") + ") VALUES (?)", joined(values, ","));
}

/// Asked when the books hold under a receipt's document number rows that are not plainly its own.
QString doubtAbout(const Value& document, const db::Row& receipt)
{
    return QString("سند قبض %1 با شماره %2 به حسابداری پارسیان فرستاده می شد، اما ثبت آن در برنامه کامل نشد؛ "
                   "سند شماره %2 در پارسیان هست، اما شماره قبض یا مبلغ دیگری دارد.\n"
                   "آیا سند قبض %1 در حسابداری پارسیان ثبت شده است؟\n"
                   "«بله»: این قبض دیگر فرستاده نمی شود. «خیر»: سند آن با شماره تازه ای ساخته می شود.")
        .arg(receipt.text("GhabzNo"), document.text());
}

} // namespace

bool ParsianBooks::EnsureAccountingConnection()
{
    // A connection that has failed may be a dead one.
    if (std::exchange(failedSinceOpened, false))
        OtherConnection.reset();
    return OtherConnection || ConnectAccountingDb();
}

bool ParsianBooks::ConnectAccountingDb()
{
    try {
        const accounting::Login login = accounting::storedLogin();
        if (login.instance.isEmpty() || login.user.isEmpty())
            throw Refusal("تنظیمات اتصال به حسابداری پارسیان بدرستی انجام نشده است لطفا از بخش تنظیمات انجام دهید");
        OtherConnection = accounting::connect(login);
        return true;
    } catch (const Failure& failure) {
        showError(TLib::ErrorRecorder(failure, {}));
        return false;
    }
}

Id ParsianBooks::GetExternalMaxKey(const QString& column, const QString& table)
{
    return OtherConnection->query(Sql("SELECT MAX(" + column + ") FROM " + table)).value(0, 0).number() + 1;
}

ParsianBooks::Found ParsianBooks::lookUp(const Value& document, const db::Row& receipt)
{
    // Not by all that the rows carry: the collector's name and the payment's comment may have been corrected since.
    // No other export takes the number while the mark holds it (`highestGoing`), but a clerk of the package may.
    const Rials amount = receipt.number("Amount");
    const db::Table rows = OtherConnection->query(
        Sql("SELECT Comment, CASE WHEN Bed = ? AND Bes = 0 THEN 1 WHEN Bed = 0 AND Bes = ? THEN 2 ELSE 0 END AS Side "
            "FROM tbl_Document WHERE Sanad_Num = ?",
            amount, amount, document.number()));
    if (rows.isEmpty())
        return Found::Absent;
    qint64 sides = 0; // 1 for the debit, 2 for the credit
    for (const db::Row& row : rows) {
        if (row.text("Comment").startsWith(commentHead(receipt)))
            sides |= row.number("Side");
    }
    return sides == 3 ? Found::Present : Found::Doubtful;
}

exportedVouchers::Stand ParsianBooks::enter(const db::Row& receipt, const std::function<void()>& inTheBooks)
{
    using enum exportedVouchers::Stand;
    const exportedVouchers::Mark seen = exportedVouchers::markOf(VoucherPackage::Parsian, receipt);
    if (seen.stand == Given || seen.stand == Elsewhere)
        return seen.stand;
    if (seen.stand == Left) {
        const Found found = lookUp(seen.document, receipt);
        if (found == Found::Present || (found == Found::Doubtful && confirm(doubtAbout(seen.document, receipt)))) {
            exportedVouchers::markGiven(VoucherPackage::Parsian, seen.document, &receipt);
            return Given;
        }
    }
    // Our lock is held while the receipt is numbered and marked going, and then while it is marked given. A number
    // that another computer is giving is not yet in the books, but its mark is; so is one that an export left.
    Transaction theirs(*OtherConnection);
    Id document = 0;
    {
        Transaction ours;
        document = std::max(GetExternalMaxKey("Sanad_Num", "tbl_Document"),
                            exportedVouchers::highestGoing(VoucherPackage::Parsian) + 1);
        if (!exportedVouchers::markGoing(VoucherPackage::Parsian, receipt, seen, QString::number(document)))
            return Elsewhere;
        ours.commit();
    }
    try {
        for (const db::Columns& row : voucherRows(document, receipt))
            OtherConnection->execute(insertion(row));
        if (exportedVouchers::markOf(VoucherPackage::Parsian, receipt).document != Value(QString::number(document)))
            return Elsewhere; // an export that took this one for broken off has taken it over
    } catch (const DatabaseError&) {
        // Nothing has been committed to the books: the receipt and its number are free again.
        exportedVouchers::forget(VoucherPackage::Parsian, QString::number(document), &receipt);
        throw;
    }
    theirs.commit();
    inTheBooks();
    exportedVouchers::markGiven(VoucherPackage::Parsian, QString::number(document), &receipt);
    return Fresh;
}

ShiftExport ParsianBooks::WriteParsianVouchers(const db::Table& receipts)
{
    ShiftExport done;
    QStringList inTheBooks;
    try {
        for (const db::Row& receipt : receipts) {
            const QString number = receipt.text("GhabzNo");
            switch (enter(receipt, [&] { inTheBooks << number; })) {
            case exportedVouchers::Stand::Fresh:
                ++done.entered;
                break;
            case exportedVouchers::Stand::Elsewhere:
                ++done.elsewhere;
                break;
            default:
                ++done.before;
                inTheBooks << number;
            }
        }
    } catch (const DatabaseError& error) {
        failedSinceOpened = true;
        done.whole = false;
        TLib::ErrorRecorder(error);
        showError(error.what());
        const db::Row shift = receipts[0];
        const QString ofShift = QString("%1 قبض شیفت %2 در %3")
                                    .arg(receipts.size())
                                    .arg(shift.text("VosoolUser"), shift.text("VosoolDate"));
        inform("ذخیره در دیتابیس پارسیان انجام نشد با پشتیبانی سیستم تماس بگیرید.\n" +
               (inTheBooks.isEmpty() ? "سند هیچ یک از " + ofShift + " ثبت نشد."
                                     : "از " + ofShift + "، سند این " + QString::number(inTheBooks.size()) +
                                           " قبض ثبت شده است :\n" + inTheBooks.join("، ")) +
               "\nساخت دوباره سند، تنها قبوض ثبت نشده را می فرستد.");
    }
    return done;
}
