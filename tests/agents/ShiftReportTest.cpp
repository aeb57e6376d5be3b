#include "agents/records/Shifts.h"
#include "agents/records/Vouchers.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/ProgramSettings.h"
#include "demo/Demo.h"
#include "frame/records/Accounting.h"
#include "receipts/records/DeliveryReceipt.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

#include <QDir>
#include <QFile>
#include <csignal>

namespace {

using testing::_;
using testing::ElementsAre;
using testing::Ne;

const QString firstDay = "1403/01/05";
const QString secondDay = "1403/01/07";
const QString forEverybody = "کاربر انتخاب نشده برای کلیه کاربران ساخته شود؟";
const QString oneBefore = "سند 1 قبض پیش از این ساخته شده بود و دوباره ساخته نشد.";

QString aboutFile(const QString& file)
{
    return "فایل " + file +
           " نوشته شد، اما ثبت آن در برنامه کامل نشد.\n"
           "آیا این فایل به حسابداری نوآوران وارد شده است؟\n"
           "«بله»: قبوض آن دیگر در فایلی نوشته نمی شوند. «خیر»: فایل حذف و قبوض آن دوباره نوشته می شوند.";
}

QString aboutDocument(const QString& receipt, const QString& document)
{
    return QString("سند قبض %1 با شماره %2 به حسابداری پارسیان فرستاده می شد، اما ثبت آن در برنامه کامل نشد؛ "
                   "سند شماره %2 در پارسیان هست، اما شماره قبض یا مبلغ دیگری دارد.\n"
                   "آیا سند قبض %1 در حسابداری پارسیان ثبت شده است؟\n"
                   "«بله»: این قبض دیگر فرستاده نمی شود. «خیر»: سند آن با شماره تازه ای ساخته می شود.")
        .arg(receipt, document);
}

/// Four one-off receipts of 1402/12/29, collected in three shifts long before the demonstration's own.
class ShiftReport : public UiTest {
protected:
    ShiftReport()
    {
        demo::fill();
        db::insert("PardakhtType", {{"PardakhtTypeId", 9}, {"PardakhtTypeName", "بن"}});
        collect(401, firstDay, 2, 2, 3'000'000'000);
        collect(501, firstDay, 2, 9, 500);
        collect(601, firstDay, 1, 2, 60);
        collect(901, secondDay, 2, 2, 9);
        user.open("ShiftReportForm");
    }

    static void collect(Id receipt, const QString& day, Id collector, Id method, Rials amount)
    {
        db::update("Cash",
                   {{"CashNo", receipt + 7000},
                    {"Date", "1402/12/29"},
                    {"VosoolDate", day},
                    {"VosoolUserId", collector},
                    {"PardakhtTypeId", method},
                    {"Amount", amount},
                    {"HesabId", 3},
                    {"Ehdakonandeh", "نیکوکار"},
                    {"PardakhtCmnt", "فیش"},
                    {"Cmnt", ""}},
                   equals("CashId", receipt));
    }
    void show(const QString& from, const QString& to)
    {
        user.type("StartDateEdit", from);
        user.type("EndDateEdit", to);
        user.trigger("aFilter");
    }
    /// What collector 2 took by card: 7401 on the first day, and 7901 on the second.
    void showCardReceipts(const QString& from, const QString& to)
    {
        user.choose("KarbarCombo", 2);
        user.choose("PardakhtTypeCombo", 2);
        show(from, to);
    }
    QStringList linesOf(int tab)
    {
        user.turnTo(tab);
        return GridDriver(user).lines();
    }
    QStringList voucherFiles() const { return QDir(installation.folder()).entryList({"*.jsn"}); }
    /// What the clerk is told of so many files written into the program's folder.
    QString filesWritten(int files) const
    {
        return QString("فایل با موفقیت ساخته شد\n%1 فایل در پوشه %2 نوشته شد.").arg(files).arg(installation.folder());
    }

    /// Empty books of a year that no other test uses, since the server is shared. They refuse a credit of 500.
    std::unique_ptr<db::Connection> openBooks(const QString& year)
    {
        TodayYearText = year;
        accounting::Login login{"here", "clerk", ""};
        ini::write(ini::AccountingDriver, TestDatabase::onPostgres() ? "PostgreSQL Unicode" : "SQLite3");
        if (TestDatabase::onPostgres()) {
            booksOnServer.emplace("db_" + year);
            login = {TestDatabase::server().host, db::queryValue("SELECT CAST(current_user AS TEXT)").text(), ""};
        }
        accounting::store(login);
        auto books = accounting::connect(login);
        keepToOwner(installation.folder() + "/db_" + year); // the accounting program's, made as it likes
        books->run("CREATE TABLE tbl_Document (Sanad_Num INTEGER, SanadDate VARCHAR(10), KolCode INTEGER, "
                   "MoeenCode INTEGER, TafsiliCode INTEGER, Comment VARCHAR(99), Bed BIGINT, "
                   "Bes BIGINT CHECK (Bes <> 500), IsNote INTEGER, Factor_Num INTEGER, Remain INTEGER, Tick INTEGER, "
                   "SanadComment VARCHAR(99), ChkNum INTEGER, IsRecPayChk INTEGER, CostCenterCode INTEGER)");
        return books;
    }
    static QStringList entries(db::Connection& books, const QString& columns)
    {
        const db::Table table = books.query(Sql("SELECT " + columns + " FROM tbl_Document ORDER BY Sanad_Num, Bes"));
        QStringList lines;
        for (const db::Row& row : table) {
            QStringList cells;
            for (int column = 0; column < table.columns().size(); ++column)
                cells << row.at(column).text();
            lines << cells.join('|');
        }
        return lines;
    }

    std::optional<ServerDatabase> booksOnServer;
};

TEST_F(ShiftReport, ListsTodayOverAllLinesUntilAPaymentIsReturned)
{
    GridDriver receipts(user);
    EXPECT_TRUE(receipts->isEmpty());
    DeliveryReceipt receipt(oneOffLine(), demo::sampleCashReceipt);
    ASSERT_TRUE(receipt.PaidGhabz({.PardakhtTypeId = 1, .VosoolUserId = 1, .PardakhtDate = TodaySolarDate}));

    user.trigger("aFilter");
    const db::Table paid = receipts->shownRows();
    EXPECT_THAT(paid.numbers("AccTypeId"), testing::IsSupersetOf({1, 2, 4, 5, 6}));
    EXPECT_FALSE(paid.texts("Ehdakonandeh").contains(""));

    ASSERT_TRUE(receipt.ReturnGhabz());
    user.trigger("aFilter");
    EXPECT_EQ(receipts->shownRows().sum("Amount"), paid.sum("Amount") - 25'000'000);
}

TEST_F(ShiftReport, TheListGoesByCollectionAndTheSummariesByIssue)
{
    show(firstDay, secondDay);
    EXPECT_THAT(GridDriver(user).column("GhabzID"), ElementsAre("601", "501", "401", "901"));
    user.trigger("AReport");
    reports.takeOne().expectTexts({"کاربروصول کننده : زهرا کریمی", "3,000,000,500", "3,000,000,569"});
    EXPECT_THAT(linesOf(1), ElementsAre());

    user.choose("KarbarCombo", 2);
    show("1402/12/29", "1402/12/29");
    EXPECT_THAT(linesOf(0), ElementsAre());
    EXPECT_THAT(linesOf(1),
                ElementsAre("زهرا کریمی|1402/12/29|بن|500", "زهرا کریمی|1402/12/29|کارتخوان|3,000,000,009"));
    EXPECT_THAT(linesOf(2), ElementsAre("زهرا کریمی|درمان بیماران|3,000,000,509"));

    user.choose("PardakhtTypeCombo", 9);
    user.trigger("aFilter");
    EXPECT_THAT(linesOf(3), ElementsAre("زهرا کریمی|بن|500"));
}

TEST_F(ShiftReport, WritesTheVoucherFileByteForByte)
{
    db::update("Cash", {{"Cmnt", "a\"b\\\n\x01"}}, "CashId = 501");
    user.choose("KarbarCombo", 2);
    show(firstDay, firstDay);
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(), ElementsAre(filesWritten(1)));

    // A tilde stands for the end of a line.
    QString expected =
        R"({~"37800000":[~)"
        R"({~"NUMBER":"1",~"NUMBER":"1",~"DATE":"030105",~"COMMENT":"شیفت کاربر -030105-زهرا کریمی",~)"
        R"("UNIV":"0",~"AUXI":"0",~"PART":"0",~"AMOUNT":"500",~"SIGN":"1",~"COMM7":"7501",~"COMM8":"501",~)"
        R"("FULLCMNT":"ق:501|فیش|نیکوکار|a\"b\\\n\u0001|بن",~"CODE_PART":"2",~"EFF_DATE":"030105"~},~)"
        R"({~"NUMBER":"1",~"UNIV":"41",~"AUXI":"3",~"PART":"1",~"AMOUNT":"500",~"SIGN":"-1",~"COMM7":"فیش",~)"
        R"("COMM8":"a\"b\\\n\u0001",~"FULLCMNT":"ش ن:401|نیکوکار|ق:7501|بن",~"CODE_PART":"3",~"EFF_DATE":"030105"~},~)"
        R"({~"NUMBER":"1",~"UNIV":"11",~"AUXI":"2",~"PART":"201",~"AMOUNT":"3000000000",~"SIGN":"1",~)"
        R"("COMM7":"7401",~"COMM8":"401",~"FULLCMNT":"ق:401|فیش|نیکوکار||کارتخوان",~"CODE_PART":"2",~)"
        R"("EFF_DATE":"030105"~},~)"
        R"({~"NUMBER":"1",~"UNIV":"41",~"AUXI":"3",~"PART":"1",~"AMOUNT":"3000000000",~"SIGN":"-1",~"COMM7":"فیش",~)"
        R"("COMM8":"",~"FULLCMNT":"ش ن:201|نیکوکار|ق:7401|کارتخوان",~"CODE_PART":"3",~"EFF_DATE":"030105"~},~]}~)";
    QByteArray bytes = "\xff\xfe";
    for (const QChar character : expected.replace('~', "\r\n"))
        bytes.append(char(character.cell())).append(char(character.row()));
    EXPECT_EQ(readFile(installation.folder() + "/37800000.jsn").toHex().toStdString(), bytes.toHex().toStdString());
    EXPECT_TRUE(isOwnersAlone(installation.folder() + "/37800000.jsn"));
}

TEST_F(ShiftReport, GivesEachShiftAFileOfItsOwn)
{
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(), ElementsAre("ابتدا قبوض وصول شده را با دکمه نمایش فهرست کنید"));
    show("", secondDay);
    for (const bool agreed : {false, true}) {
        prompts.answer(agreed);
        user.trigger("aNoavaranJson");
    }
    EXPECT_THAT(prompts.take(), ElementsAre(forEverybody, forEverybody, "تاریخ شروع و پایان باید مشخص باشد"));
    EXPECT_THAT(voucherFiles(), ElementsAre());

    show(firstDay, secondDay);
    prompts.answer(true);
    user.trigger("aNoavaranJson");
    EXPECT_THAT(voucherFiles(), ElementsAre("37800000.jsn", "37800001.jsn", "37800002.jsn"));
    EXPECT_THAT(prompts.take(), ElementsAre(forEverybody, filesWritten(3)));

    settings::set("Noavaran2Folder", "37800000.jsn");
    prompts.answer(true);
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(), ElementsAre(forEverybody, Ne("فایل با موفقیت ساخته شد")));
}

TEST_F(ShiftReport, EntersBalancedVouchersInTheAccountingDatabase)
{
    showCardReceipts(firstDay, secondDay);
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(),
                ElementsAre("تنظیمات اتصال به حسابداری پارسیان بدرستی انجام نشده است لطفا از بخش تنظیمات انجام دهید"));

    const auto books = openBooks("1392");
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre("سند با موفقیت ساخته شد"));
    EXPECT_THAT(
        entries(*books, "*"),
        ElementsAre("1|1403/01/05|11|2|201| ش قبض 7401-فیش|3000000000|0|0|1|10|0|شیفت کاربر -1403/01/05-زهرا کریمی|||0",
                    "1|1403/01/05|41|3|1| ش قبض 7401-فیش|0|3000000000|0|1|0|0|شیفت کاربر -1403/01/05-زهرا کریمی|||0",
                    "2|1403/01/07|11|2|201| ش قبض 7901-فیش|9|0|0|1|10|0|شیفت کاربر -1403/01/07-زهرا کریمی|||0",
                    "2|1403/01/07|41|3|1| ش قبض 7901-فیش|0|9|0|1|0|0|شیفت کاربر -1403/01/07-زهرا کریمی|||0"));
}

TEST_F(ShiftReport, ARefusedCreditLeavesNoDebitAndSparesTheOtherShifts)
{
    const auto books = openBooks("1393");
    show(firstDay, secondDay);
    prompts.answer(true);
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre(forEverybody, _,
                                            "ذخیره در دیتابیس پارسیان انجام نشد با پشتیبانی سیستم تماس بگیرید.\n"
                                            "سند هیچ یک از 2 قبض شیفت زهرا کریمی در 1403/01/05 ثبت نشد.\n"
                                            "ساخت دوباره سند، تنها قبوض ثبت نشده را می فرستد."));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes"), ElementsAre("1|60|0", "1|0|60", "2|9|0", "2|0|9"));
}

TEST_F(ShiftReport, ExportingAShiftAgainGivesEachPackageOnlyWhatItHasNotHad)
{
    const auto books = openBooks("1395");
    db::update("Cash", {{"Amount", 5000}}, "CashId = 501");
    user.choose("KarbarCombo", 2);
    show(firstDay, firstDay);
    user.trigger("aNoavaranJson");
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre(filesWritten(1), "سند با موفقیت ساخته شد"));

    ASSERT_TRUE(QFile::remove(installation.folder() + "/37800000.jsn")); // as the package may once it has read it
    collect(1001, firstDay, 2, 2, 70);                                   // later that day
    user.trigger("aNoavaranJson");
    user.trigger("aParsianSanad");
    const QString twoBefore = "سند 2 قبض پیش از این ساخته شده بود و دوباره ساخته نشد.";
    EXPECT_THAT(prompts.take(),
                ElementsAre(filesWritten(1) + '\n' + twoBefore, "سند با موفقیت ساخته شد\n" + twoBefore));
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(), ElementsAre("سند 3 قبض پیش از این ساخته شده بود و دوباره ساخته نشد."));

    EXPECT_THAT(voucherFiles(), ElementsAre("37800001.jsn")); // not under the name of the one that was read
    const QString later = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(readFile(installation.folder() + "/37800001.jsn").constData() + 2));
    EXPECT_TRUE(later.contains("ق:1001|") && !later.contains("ق:401|") && !later.contains("ق:501|"));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes"),
                ElementsAre("1|5000|0", "1|0|5000", "2|3000000000|0", "2|0|3000000000", "3|70|0", "3|0|70"));
}

TEST_F(ShiftReport, AFileThatWasWrittenButNotRememberedWaitsForTheClerksWord)
{
    user.choose("KarbarCombo", 2);
    show(firstDay, firstDay);
    failCommitOnce([this] { return !voucherFiles().isEmpty(); });
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(), ElementsAre(Ne("فایل با موفقیت ساخته شد")));
    prompts.answer(true); // it went into the books
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(),
                ElementsAre(aboutFile("37800000.jsn"), "سند 2 قبض پیش از این ساخته شده بود و دوباره ساخته نشد."));
    EXPECT_THAT(voucherFiles(), ElementsAre("37800000.jsn"));

    show(secondDay, secondDay);
    failCommitOnce([this] { return voucherFiles().size() == 2; });
    user.trigger("aNoavaranJson");
    prompts.take();
    const QByteArray written = readFile(installation.folder() + "/37800001.jsn");
    db::update("Cash", {{"Amount", 90}}, "CashId = 901");
    prompts.answer(false); // it did not: the file goes, and its receipt is written anew
    user.trigger("aNoavaranJson");
    EXPECT_THAT(prompts.take(), ElementsAre(aboutFile("37800001.jsn"), filesWritten(1)));
    EXPECT_THAT(voucherFiles(), ElementsAre("37800000.jsn", "37800001.jsn"));
    EXPECT_NE(readFile(installation.folder() + "/37800001.jsn"), written);
    EXPECT_EQ(db::count("VoucherExport", "Package = 1 AND AccTypeId = 4 AND Going IS NULL"), 3);
}

/// The collector's family name and the receipt's payment comment, which both rows of a voucher carry.
void correctNameAndComment()
{
    db::update("Users", {{"Family", "کریمی نژاد"}}, "UserId = 2");
    db::update("Cash", {{"PardakhtCmnt", "فیش 12"}}, "CashId = 401");
}

TEST_F(ShiftReport, AVoucherThatWentInButWasNotRememberedIsFoundInTheBooksAfterACorrection)
{
    const auto books = openBooks("1397");
    showCardReceipts(firstDay, firstDay);
    failCommitOnce([&] { return !entries(*books, "Bed").isEmpty(); });
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(),
                ElementsAre(_, "ذخیره در دیتابیس پارسیان انجام نشد با پشتیبانی سیستم تماس بگیرید.\n"
                               "از 1 قبض شیفت زهرا کریمی در 1403/01/05، سند این 1 قبض ثبت شده است :\n7401\n"
                               "ساخت دوباره سند، تنها قبوض ثبت نشده را می فرستد."));
    correctNameAndComment();
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre(oneBefore));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes, SanadComment"),
                ElementsAre("1|3000000000|0|شیفت کاربر -1403/01/05-زهرا کریمی",
                            "1|0|3000000000|شیفت کاربر -1403/01/05-زهرا کریمی"));
}

TEST_F(ShiftReport, AVoucherLeftGoingByAKilledExportIsFoundAfterACorrection)
{
    const auto books = openBooks("1391");
    inProcesses(2, [](int package) {
        // Killed once the package has the receipt, before our database remembers it as given.
        db::connection().beforeStatement = [](const Sql& statement) {
            if (statement.text().startsWith("UPDATE [VoucherExport]"))
                std::raise(SIGKILL);
        };
        const db::Table receipts = shifts::receiptsOf({firstDay, 2}, 2);
        if (package == 0) {
            WriteNoavaranJson(receipts);
        } else {
            ParsianBooks parsian;
            ASSERT_TRUE(parsian.EnsureAccountingConnection());
            parsian.WriteParsianVouchers(receipts);
        }
        ADD_FAILURE() << "not killed";
    });
    correctNameAndComment();
    showCardReceipts(firstDay, firstDay);
    Clock::fix(QDateTime(QDate(2026, 12, 26), QTime(10, 36))); // the marks that it left are no one's now
    prompts.answer(true);
    user.trigger("aNoavaranJson");
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre(aboutFile("37800000.jsn"), oneBefore, oneBefore));
    EXPECT_THAT(voucherFiles(), ElementsAre("37800000.jsn"));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes"), ElementsAre("1|3000000000|0", "1|0|3000000000"));
}

TEST_F(ShiftReport, AReceiptLeftGoingIsFoundUnderItsNumberByItsOwnNumberAndAmountOrLeftToTheClerk)
{
    const auto books = openBooks("1389");
    showCardReceipts(secondDay, secondDay); // 7901, of 9 rials
    const QString ours = " ش قبض 7901-";
    enum Clerk { NotAsked, SaysNo, SaysYes };
    const struct {
        QStringList under; ///< the rows under the number that its mark holds: comment, debit, credit
        Clerk clerk;
        bool sentAgain;
    } cases[] = {
        {{}, NotAsked, true},                                               // its rows never went in
        {{ours + "کارت|9|0", ours + "کارت|0|9"}, NotAsked, false},          // its comment corrected since
        {{" اجاره انبار|9|0", " اجاره انبار|0|9"}, SaysNo, true},           // a clerk of the package took the number
        {{ours + "فیش|9|0"}, SaysYes, false},                               // half of it
        {{ours + "فیش|0|9"}, SaysNo, true},                                 // the other half
        {{ours + "فیش|9|9", ours + "فیش|0|9"}, SaysNo, true},               // no debit alone
        {{ours + "فیش|9|0", ours + "فیش|9|9"}, SaysYes, false},             // no credit alone
        {{ours + "فیش|90|0", ours + "فیش|0|90"}, SaysYes, false},           // its amount corrected since
        {{" ش قبض 79011-فیش|9|0", " ش قبض 79011-فیش|0|9"}, SaysYes, false}, // another receipt's
    };
    for (int turn = 0; turn < std::ssize(cases); ++turn) {
        const auto& [under, clerk, sentAgain] = cases[turn];
        const QString document = QString::number(100 + 10 * turn);
        db::remove("VoucherExport", "GhabzID = 901");
        db::insert("VoucherExport", {{"Package", 2},
                                     {"AccTypeId", 4},
                                     {"GhabzID", 901},
                                     {"Document", document},
                                     {"Going", "2026-12-26 10:00:00"}});
        for (const QString& row : under) {
            const QStringList cells = row.split('|');
            books->execute(Sql("INSERT INTO tbl_Document (Sanad_Num, Comment, Bed, Bes) VALUES (?, ?, ?, ?)",
                               document.toLongLong(), cells[0], cells[1].toLongLong(), cells[2].toLongLong()));
        }
        const qint64 before = entries(*books, "Sanad_Num").size();
        QStringList said;
        if (clerk != NotAsked) {
            said << aboutDocument("7901", document);
            prompts.answer(clerk == SaysYes);
        }
        said << (sentAgain ? "سند با موفقیت ساخته شد" : oneBefore);
        user.trigger("aParsianSanad");
        EXPECT_EQ(prompts.take(), said) << turn;
        EXPECT_EQ(entries(*books, "Sanad_Num").size() - before, sentAgain ? 2 : 0) << turn;
        EXPECT_EQ(rows("SELECT Going FROM VoucherExport WHERE GhabzID = 901"), QStringList{"NULL"}) << turn;
    }
}

TEST_F(ShiftReport, TheNumberOfAReceiptLeftGoingIsGivenToNoOtherUntilItIsSettled)
{
    const auto books = openBooks("1388");
    db::insert(
        "VoucherExport", // its rows never went in
        {{"Package", 2}, {"AccTypeId", 4}, {"GhabzID", 401}, {"Document", "1"}, {"Going", "2026-12-26 10:00:00"}});
    for (const QString& day : {secondDay, firstDay}) {
        showCardReceipts(day, day);
        user.trigger("aParsianSanad");
    }
    EXPECT_THAT(prompts.take(), ElementsAre("سند با موفقیت ساخته شد", "سند با موفقیت ساخته شد"));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes"),
                ElementsAre("2|9|0", "2|0|9", "3|3000000000|0", "3|0|3000000000"));
}

TEST_F(ShiftReport, AReceiptThatAnotherComputerMarksWhileThisOneGivesItIsLeftOutOfTheBooks)
{
    const auto books = openBooks("1387");
    showCardReceipts(firstDay, firstDay);
    // Written here, as this export would find the other's mark once it has the lock, or once the other has committed.
    const QString now = "2026-12-26 10:30:00";
    const struct {
        QString before; ///< the statement of this export before which the other marks it
        int turn;
        Sql marking;
    } cases[] = {
        {"SELECT Document FROM VoucherExport", 1, // once this one has seen it fresh, before it numbers it
         Sql("INSERT INTO VoucherExport (Package, AccTypeId, GhabzID, Document, Going) VALUES (2, 4, 401, '5', ?)",
             now)},
        {"SELECT Document, Going FROM VoucherExport", 3, // once its rows have gone in, before the books commit
         Sql("UPDATE VoucherExport SET Document = '5', Going = ?", now)},
    };
    for (const auto& [before, turn, marking] : cases) {
        db::connection().beforeStatement = [&, seen = 0](const Sql& statement) mutable {
            if (statement.text().startsWith(before) && ++seen == turn)
                db::execute(marking);
        };
        user.trigger("aParsianSanad");
        EXPECT_THAT(prompts.take(), ElementsAre(containing("در رایانه دیگری ساخته می شود"))) << turn;
        EXPECT_THAT(entries(*books, "Sanad_Num"), ElementsAre()) << turn;
        db::connection().beforeStatement = nullptr;
        db::remove("VoucherExport", "GhabzID = 401");
    }
}

TEST_F(ShiftReport, AReceiptThatAnotherComputerIsGivingTheBooksIsLeftToItWithItsNumber)
{
    const auto books = openBooks("1398");
    db::update("Cash", {{"Amount", 5000}}, "CashId = 501");
    db::insert(
        "VoucherExport",
        {{"Package", 2}, {"AccTypeId", 4}, {"GhabzID", 401}, {"Document", "1"}, {"Going", "2026-12-26 10:29:30"}});
    user.choose("KarbarCombo", 2);
    show(firstDay, firstDay);
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre("سند با موفقیت ساخته شد\n"
                                            "سند 1 قبض هم اکنون در رایانه دیگری ساخته می شود و اینجا ساخته نشد. "
                                            "اگر چنین نیست، چند دقیقه دیگر دوباره بسازید."));

    Clock::fix(QDateTime(QDate(2026, 12, 26), QTime(10, 35))); // it has broken off before its rows went in
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(),
                ElementsAre("سند با موفقیت ساخته شد\nسند 1 قبض پیش از این ساخته شده بود و دوباره ساخته نشد."));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes"),
                ElementsAre("2|5000|0", "2|0|5000", "3|3000000000|0", "3|0|3000000000"));
}

TEST_F(ShiftReport, AReceiptLeftGoingHereThatAnotherComputerHasTakenOverIsLeftToIt)
{
    const auto books = openBooks("1390");
    showCardReceipts(firstDay, firstDay);
    failCommitOnce([&] { return !entries(*books, "Bed").isEmpty(); });
    user.trigger("aParsianSanad"); // its mark is left going
    prompts.take();

    Clock::fix(QDateTime(QDate(2026, 12, 26), QTime(10, 36)));
    db::update("VoucherExport", {{"Going", "2026-12-26 10:36:00"}}, "GhabzID = 401");
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(), ElementsAre("سند 1 قبض هم اکنون در رایانه دیگری ساخته می شود و اینجا ساخته نشد. "
                                            "اگر چنین نیست، چند دقیقه دیگر دوباره بسازید."));
    EXPECT_EQ(db::queryValue("SELECT Going FROM VoucherExport WHERE GhabzID = 401").text(), "2026-12-26 10:36:00");
}

TEST_F(ShiftReport, ThreeComputersExportingOneShiftAtOnceWriteOneFile)
{
    inProcesses(3, [](int) { WriteNoavaranJson(shifts::receiptsOf({firstDay, 2}, Value())); });
    EXPECT_THAT(voucherFiles(), ElementsAre("37800000.jsn"));
    EXPECT_EQ(db::count("VoucherExport", "Package = 1 AND AccTypeId = 4"), 2);
}

TEST_F(ShiftReport, AShiftThatBrokeOffSaysWhatWentInAndIsFinishedOnce)
{
    const auto books = openBooks("1396"); // which refuses a credit of 500
    db::update("Cash", {{"Amount", 500}}, "CashId = 401");
    db::update("Cash", {{"Amount", 5000}}, "CashId = 501");
    user.choose("KarbarCombo", 2);
    show(firstDay, firstDay);
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(),
                ElementsAre(_, "ذخیره در دیتابیس پارسیان انجام نشد با پشتیبانی سیستم تماس بگیرید.\n"
                               "از 2 قبض شیفت زهرا کریمی در 1403/01/05، سند این 1 قبض ثبت شده است :\n7501\n"
                               "ساخت دوباره سند، تنها قبوض ثبت نشده را می فرستد."));

    db::update("Cash", {{"Amount", 400}}, "CashId = 401");
    user.trigger("aParsianSanad");
    EXPECT_THAT(prompts.take(),
                ElementsAre("سند با موفقیت ساخته شد\nسند 1 قبض پیش از این ساخته شده بود و دوباره ساخته نشد."));
    EXPECT_THAT(entries(*books, "Sanad_Num, Bed, Bes"), ElementsAre("1|5000|0", "1|0|5000", "2|400|0", "2|0|400"));
}

TEST_F(ShiftReport, AnExportThatKeepsFailingCanBeStopped)
{
    openBooks("1394")->run("DROP TABLE tbl_Document");
    for (int day = 10; day < 30; ++day) {
        db::insert("Cash", {{"CashId", 9000 + day},
                            {"PersonId", 101},
                            {"CashStateId", DeliveryState::Paid},
                            {"VosoolUserId", 2},
                            {"VosoolDate", "1403/02/" + QString::number(day)}});
    }
    user.choose("KarbarCombo", 2);
    show("1403/02/01", "1403/02/31");
    prompts.answer(false);
    user.trigger("aParsianSanad");
    const QStringList said = prompts.take();
    ASSERT_EQ(said.size(), 21);
    EXPECT_EQ(said.last(), "عملیات برای سطرهای باقی مانده ادامه یابد؟");
}

} // namespace
