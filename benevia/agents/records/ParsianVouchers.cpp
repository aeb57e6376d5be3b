#include "agents/records/Vouchers.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "db/Transaction.h"
#include "frame/records/Accounting.h"

namespace {

struct Side {
    QString codesOf;
    Rials debit = 0;
    Rials credit = 0;
    int remain = 0;
};

Sql voucherRow(Id document, const db::Row& receipt, const Side& side)
{
    const QString day = receipt.text("VosoolDate");
    return Sql(R"(INSERT INTO tbl_Document (Sanad_Num, SanadDate, KolCode, MoeenCode, TafsiliCode, Comment, Bed, Bes,
                      IsNote, Factor_Num, Remain, Tick, SanadComment, ChkNum, IsRecPayChk, CostCenterCode)
                  VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 1, ?, 0, ?, NULL, NULL, 0))",
               document, day, receipt.number(side.codesOf + "Kol"), receipt.number(side.codesOf + "Moien"),
               receipt.number(side.codesOf + "Tafsily"),
               QString(" ش قبض " + receipt.text("GhabzNo") + '-' + receipt.text("PardakhtCmnt")), side.debit,
               side.credit, side.remain, QString("شیفت کاربر -" + day + '-' + receipt.text("VosoolUser")));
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

bool ParsianBooks::enter(const db::Row& receipt)
{
    // Ours is committed last: should the books refuse the receipt, it is not remembered as given.
    Transaction ours;
    if (exportedVouchers::has(VoucherPackage::Parsian, receipt))
        return false;
    const Rials amount = receipt.number("Amount");
    Transaction theirs(*OtherConnection);
    const Id document = GetExternalMaxKey("Sanad_Num", "tbl_Document");
    OtherConnection->execute(voucherRow(document, receipt, {.codesOf = "PardakhtType", .debit = amount, .remain = 10}));
    OtherConnection->execute(voucherRow(document, receipt, {.codesOf = "Hesab", .credit = amount}));
    exportedVouchers::remember(VoucherPackage::Parsian, receipt, document);
    theirs.commit();
    ours.commit();
    return true;
}

ShiftExport ParsianBooks::WriteParsianVouchers(const db::Table& receipts)
{
    ShiftExport done;
    QStringList inTheBooks;
    try {
        for (const db::Row& receipt : receipts) {
            ++(enter(receipt) ? done.entered : done.before);
            inTheBooks << receipt.text("GhabzNo");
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
