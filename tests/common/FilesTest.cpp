#include "core/Files.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/Paths.h"
#include "core/Version.h"
#include "core/platform/Computer.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>

using Files = ProgramTest;

TEST_F(Files, CopiesMovesAndMeasuresFolders)
{
    writeFile(programPath("a/.hidden"), QByteArray(1 << 20, 'x'));
    writeFile(programPath("a/پوشه/b"), QByteArray(1 << 19, 'x'));
    EXPECT_EQ(TLib::GetDirSize(programPath("a"), false), "1 MB");
    EXPECT_EQ(TLib::GetDirSize(programPath("a"), true), "2 MB");

    EXPECT_TRUE(TLib::CopyDir(programPath("a"), programPath("b")));
    EXPECT_FALSE(TLib::MoveDir(programPath("b"), programPath("b/inside")));
    EXPECT_TRUE(TLib::MoveDir(programPath("b"), programPath("c")));
    EXPECT_EQ(filesUnder(programPath("c")), QStringList({".hidden", "پوشه/b"}));
    EXPECT_FALSE(TLib::CopyDir(programPath("b"), programPath("d")));
}

using FilesTogether = DatabaseTest;

// As Benevia and Courida do when they start together.
TEST_F(FilesTogether, ProgramsMakingTheSameFoldersAtOnceAllHaveThem)
{
    inProcesses(6, [](int) {
        for (int turn = 0; turn < 200; ++turn)
            makeFolder(programPath(QString("together/%1/a/b").arg(turn)));
    });
    EXPECT_EQ(QDir(programPath("together")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 200);
}

TEST_F(Files, AppendsUtf8WithOneSignature)
{
    TLib::SaveUTF8File(programPath("text"), "الف");
    TLib::SaveUTF8File(programPath("text"), "ب");
    EXPECT_EQ(readFile(programPath("text")), "\uFEFFالفب");
}

TEST_F(Files, ReadsAProgramsVersionWithoutRunningIt)
{
    EXPECT_EQ(TLib::iGetFileVersion(programFile()), TLib::getVersion());
    writeFile(programPath("program"), "code" + versionMark("4.10.0.7") + "code");
    EXPECT_EQ(TLib::iGetFileVersion(programPath("program")), "4.10.0.7");
    EXPECT_EQ(TLib::iGetFileVersion(programPath("missing")), "");
    EXPECT_LT(parseVersion("4.2.3.5"), parseVersion("4.10.0.0"));
}

TEST_F(Files, OnlyWebAddressesReachTheBrowser)
{
    for (const char* address : {"", "/bin/sh", "file:///etc/passwd", "--help", "ftp://example.org", "http://"})
        EXPECT_FALSE(TLib::BrowseURL(address)) << address;
}

using ErrorLog = ProgramTest;

TEST_F(ErrorLog, AnswersByKindAndWritesOneLineEach)
{
    using enum DatabaseError::Kind;
    const auto answer = [](const std::exception& error, const QString& text) {
        return TLib::ErrorRecorder(error, "شعبه ها", text);
    };
    EXPECT_EQ(answer(DatabaseError(Duplicate, "two\nlines"), "نام"), "نام وارد شده تکراري است.");
    EXPECT_EQ(answer(DatabaseError(InUse, ""), "قبوض"), "جهت حذف ابتدا بايد قبوض را حذف کنيد.");
    EXPECT_EQ(answer(DatabaseError(InUse, ""), CannotDeleteText), "امکان حذف وجود ندارد.");
    EXPECT_EQ(answer(DatabaseError(Other, ""), "نام"), "ذخيره اطلاعات امکان پذير نيست.");
    EXPECT_EQ(answer(std::runtime_error(""), "نام"), "امكان ذخيره درست اطلاعات وجود ندارد.");
    EXPECT_EQ(answer(Refusal("نه"), "نام"), "نه");

    const QByteArray log = readFile(programPath("Error.log"));
    EXPECT_THAT(log.toStdString(), testing::StartsWith("EDatabaseError---two lines/شعبه ها/"));
    EXPECT_EQ(log.count('\n'), 5);

    // As an earlier release left it.
    QFile::setPermissions(programPath("Error.log"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    TLib::ErrorRecorder(Failure("later"));
    EXPECT_TRUE(isOwnersAlone(programPath("Error.log")));
    EXPECT_THAT(readFile(programPath("Error.log")).toStdString(), testing::StartsWith(log.toStdString()));

    QFile::remove(programPath("Error.log"));
    makeFolder(programPath("Error.log"));
    EXPECT_NO_THROW(TLib::ErrorRecorder(Failure("nowhere to write")));
}
