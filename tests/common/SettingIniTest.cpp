#include "core/SettingIni.h"
#include "core/Failure.h"
#include "core/Files.h"
#include "core/Passwords.h"
#include "core/Paths.h"
#include "core/Secrets.h"
#include "core/VRVar.h"
#include "support/Fixtures.h"

#include <QFile>

using testing::HasSubstr;
using testing::Not;

namespace {

std::string settingsText()
{
    return readFile(ini::filePath()).toStdString();
}

bool othersMayRead(const QString& path)
{
    return QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

using SettingIni = ProgramTest;

TEST_F(SettingIni, CompletesOnlyWhatIsMissing)
{
    writeFile(ini::filePath(), "; ours\r\n[DB]\r\ndbname=Main\r\nDistanceName=db:5433\r\n[Branch]\r\nBranchId=7\r\n");
    ini::complete();
    ini::loadInstallation();
    ini::loadOptions();

    EXPECT_EQ(DBName, "Main");
    EXPECT_EQ(DBUserName, "");
    EXPECT_EQ(CurrentBranchId, 7);
    EXPECT_EQ(ComputerRole, "Server");
    EXPECT_THAT(settingsText(), HasSubstr("; ours"));
    EXPECT_THAT(settingsText(), HasSubstr("LDFName=Main_Log.LDF\n"));
    EXPECT_THAT(settingsText(), Not(HasSubstr("DBPath")));
    EXPECT_FALSE(othersMayRead(ini::filePath()));
    EXPECT_FALSE(othersMayRead(keyFilePath()));
}

TEST_F(SettingIni, KeepsBackslashesCommasAndPersian)
{
    const QString value = R"(\\سرور\اسناد, "یک"; #2 = C:\new)";
    ini::write(ini::FilesPath, value);
    EXPECT_EQ(ini::read(ini::FilesPath), value);
    EXPECT_THAT(settingsText(), HasSubstr(value.toStdString()));
    EXPECT_THROW(ini::write(ini::FilesPath, "a\n[DB]\nDBName=b"), Failure);
}

TEST_F(SettingIni, NamesTheKeyThatDoesNotConvert)
{
    ini::write(ini::BranchId, "one");
    EXPECT_THAT(ini::loadOptions, testing::ThrowsMessage<Failure>(HasSubstr("BranchId")));
}

TEST_F(SettingIni, EveryPasswordSurvivesTheFile)
{
    QStringList passwords{"رمز عبور ۱۲۳", " a;b=c "};
    for (char c = ' '; c < '@'; ++c)
        passwords << QString(QChar(c)) + "secret";
    for (const QString& password : passwords) {
        ini::write(ini::Password, ini::scrambled(password));
        EXPECT_EQ(ini::password(), password);
        EXPECT_THAT(settingsText(), Not(HasSubstr(password.toStdString())));
    }

    QFile::remove(keyFilePath());
    ini::complete();
    EXPECT_THROW(ini::password(), Failure);
}

TEST_F(SettingIni, EncryptsATypedSecretInPlace)
{
    ini::write(ini::UpdatePassword, "typed-by-hand");
    EXPECT_EQ(ini::secret(ini::UpdatePassword), "typed-by-hand");
    EXPECT_THAT(settingsText(), Not(HasSubstr("typed-by-hand")));
    EXPECT_EQ(ini::secret(ini::UpdatePassword), "typed-by-hand");
}

TEST_F(SettingIni, FindsTheDocumentsFolder)
{
    FilesPath = R"(Share\Docs)", ServerComputerName = "office", ServerIP = "10.0.0.1";
    EXPECT_EQ(filesFolder(), programFolder() + "/Share/Docs");

    NetworkPath = true;
    ini::write(ini::MountFolder, programPath("mounts"));
    EXPECT_EQ(filesFolder(), programFolder() + "/mounts/10.0.0.1/Share/Docs");
    makeFolder(programPath("mounts/office/Share/Docs"));
    EXPECT_EQ(filesFolder(), programFolder() + "/mounts/office/Share/Docs");

    NetworkPath = false, DirectPath = true, FilesPath = "/srv/docs";
    EXPECT_EQ(pictureFolder(), "/srv/docs/Scan");
}

using Secrets = ProgramTest;

TEST_F(Secrets, OpenOnlyUnchangedAndWithTheirOwnKey)
{
    const QString stored = encryptSecret("رمز");
    EXPECT_NE(stored, encryptSecret("رمز"));
    EXPECT_EQ(decryptSecret(stored), "رمز");
    EXPECT_EQ(decryptSecret("plain"), "plain");

    QString changed = stored;
    changed[40] = changed[40] == 'A' ? 'B' : 'A';
    EXPECT_THROW(decryptSecret(changed), Failure);
    EXPECT_THROW(decryptSecret(stored.left(12)), Failure);

    QFile::remove(keyFilePath());
    ensureKeyFile();
    EXPECT_THROW(decryptSecret(stored), Failure);
}

TEST_F(Secrets, PasswordsAreSaltedDigests)
{
    const QString digest = passwordDigest("کلمه");
    EXPECT_THAT(digest.toStdString(), testing::StartsWith("$argon2id$v=19$m=19456,t=2"));
    EXPECT_NE(digest, passwordDigest("کلمه"));
    EXPECT_TRUE(passwordMatches("کلمه", digest));
    EXPECT_FALSE(passwordMatches(digest, digest));
    EXPECT_TRUE(passwordMatches("old", "old"));
}
