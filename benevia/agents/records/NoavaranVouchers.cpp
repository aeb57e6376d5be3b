#include "agents/records/Vouchers.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Prompts.h"
#include "db/ProgramSettings.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

// The file only looks like JSON: a key stands twice, and a comma follows the last object. So it is written by hand.

namespace {

using Keys = QList<std::pair<const char*, Value>>;

QString quoted(const QString& text)
{
    static const QString special = "\"\\\b\f\n\r\t";
    static const QString letters = "\"\\bfnrt";
    QString escaped;
    for (const QChar character : text) {
        if (const auto place = special.indexOf(character); place >= 0)
            escaped += '\\' + QString(letters[place]);
        else if (character < ' ')
            escaped += QString("\\u%1").arg(int(character.unicode()), 4, 16, QChar('0'));
        else
            escaped += character;
    }
    return '"' + escaped + '"';
}

QString object(const Keys& keys)
{
    QStringList lines;
    for (const auto& [key, value] : keys)
        lines << quoted(key) + ':' + quoted(value.text());
    return "{\r\n" + lines.join(",\r\n") + "\r\n},\r\n";
}

/// 1402/05/17 gives 020517.
QString dayCode(const db::Row& receipt)
{
    return receipt.text("VosoolDate").mid(2).remove('/');
}

Keys posting(const db::Row& receipt, const QString& codesOf, int sign)
{
    return {{"UNIV", receipt.number(codesOf + "Kol")},
            {"AUXI", receipt.number(codesOf + "Moien")},
            {"PART", receipt.number(codesOf + "Tafsily")},
            {"AMOUNT", receipt.number("Amount")},
            {"SIGN", sign}};
}

Keys heading(const db::Row& receipt)
{
    return {{"NUMBER", 1},
            {"DATE", dayCode(receipt)},
            {"COMMENT", "شیفت کاربر -" + dayCode(receipt) + '-' + receipt.text("VosoolUser")}};
}

Keys debit(const db::Row& receipt)
{
    const QStringList comment{"ق:" + receipt.text("GhabzID"), receipt.text("PardakhtCmnt"),
                              receipt.text("Ehdakonandeh"), receipt.text("Cmnt"), receipt.text("PardakhtTypeName")};
    return posting(receipt, "PardakhtType", 1) + Keys{{"COMM7", receipt["GhabzNo"]},
                                                      {"COMM8", receipt["GhabzID"]},
                                                      {"FULLCMNT", comment.join('|')},
                                                      {"CODE_PART", receipt["UserId"]},
                                                      {"EFF_DATE", dayCode(receipt)}};
}

Keys credit(const db::Row& receipt)
{
    const QStringList comment{"ش ن:" + receipt.text("PersonId"), receipt.text("Ehdakonandeh"),
                              "ق:" + receipt.text("GhabzNo"), receipt.text("PardakhtTypeName")};
    return posting(receipt, "Hesab", -1) + Keys{{"COMM7", receipt["PardakhtCmnt"]},
                                                {"COMM8", receipt["Cmnt"]},
                                                {"FULLCMNT", comment.join('|')},
                                                {"CODE_PART", receipt["HesabId"]},
                                                {"EFF_DATE", dayCode(receipt)}};
}

QString document(int key, const db::Table& receipts)
{
    const Keys number{{"NUMBER", 1}};
    QString text = "{\r\n" + quoted(QString::number(key)) + ":[\r\n";
    for (const db::Row& receipt : receipts) {
        text += object(number + (receipt.index() == 0 ? heading(receipt) : Keys()) + debit(receipt));
        text += object(number + credit(receipt));
    }
    return text + "]}\r\n";
}

QString fileName(int key)
{
    return QString::number(key) + ".jsn";
}

/// Asks of each file that its receipts are left going in whether it went into the books. Their receipts are then
/// remembered as given, or the file is removed and they are free for a new one.
void settleLeftFiles(const db::Table& receipts, const QDir& folder)
{
    QStringList files;
    for (const db::Row& receipt : receipts) {
        if (const auto mark = exportedVouchers::markOf(VoucherPackage::Noavaran, receipt);
            mark.stand == exportedVouchers::Stand::Left && !files.contains(mark.document.text()))
            files << mark.document.text();
    }
    for (const QString& file : files) {
        if (confirm("فایل " + file +
                        " نوشته شد، اما ثبت آن در برنامه کامل نشد.\n"
                        "آیا این فایل به حسابداری نوآوران وارد شده است؟\n"
                        "«بله»: قبوض آن دیگر در فایلی نوشته نمی شوند. «خیر»: فایل حذف و قبوض آن دوباره نوشته می شوند.",
                    VRMsgType::Warning)) {
            exportedVouchers::markGiven(VoucherPackage::Noavaran, file);
            continue;
        }
        Transaction transaction; // the file goes with the marks, lest it be read into the books after all
        if (exportedVouchers::forget(VoucherPackage::Noavaran, file) > 0 && folder.exists(file) &&
            !QFile::remove(folder.filePath(file)))
            throw Failure("فایل " + folder.filePath(file) + " حذف نشد. آن را ببندید و دوباره تلاش کنید.");
        transaction.commit();
    }
}

} // namespace

ShiftExport WriteNoavaranJson(const db::Table& receipts)
{
    using enum exportedVouchers::Stand;
    const QDir folder(programPath(settings::text("Noavaran2Folder").trimmed()));
    settleLeftFiles(receipts, folder);

    // Our lock is held while the file is named and its receipts are marked going, not while it is written.
    ShiftExport done;
    Transaction marking;
    int key = Clock::now().time().msecsSinceStartOfDay();
    while (folder.exists(fileName(key)) || exportedVouchers::isNamed(VoucherPackage::Noavaran, fileName(key)))
        ++key;
    const QString file = fileName(key);
    const db::Table fresh = receipts.filtered([&](const db::Row& receipt) {
        const auto mark = exportedVouchers::markOf(VoucherPackage::Noavaran, receipt);
        ++(mark.stand == Fresh ? done.entered : mark.stand == Given ? done.before : done.elsewhere);
        return mark.stand == Fresh && exportedVouchers::markGoing(VoucherPackage::Noavaran, receipt, mark, file);
    });
    marking.commit();
    if (fresh.isEmpty())
        return done;

    try {
        QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        writeFile(folder.filePath(file), encode(document(key, fresh)));
    } catch (const Failure&) {
        exportedVouchers::forget(VoucherPackage::Noavaran, file);
        throw;
    }
    exportedVouchers::markGiven(VoucherPackage::Noavaran, file);
    done.files << folder.absoluteFilePath(file);
    return done;
}
