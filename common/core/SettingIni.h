#pragma once

#include <QList>
#include <QString>

#include <optional>

/// Setting.ini in the program folder: what a program must know before it reaches the database.
/// docs/settings.md explains the keys.
namespace ini {

struct Key {
    const char* section;
    const char* name;
    const char* standard = "";       ///< The value of a key that is missing or empty,
    QString (*computed)() = nullptr; ///< unless it is worked out by this.
};

extern const Key Engine, DBName, MDFName, LDFName, DBFolder, DistanceName, UserName, Password, DefaultSqlPassword;
extern const Key ServerIP, ServerName, MountFolder;
extern const Key FilesPath, PicFolderName, NetworkPath, DirectPath, DirectSMSAutoSend, KafoYe, DBPath, Online;
extern const Key CashPrintNo, CashPrintShowDialog, CashPrintShowComment, CashPrintShowPardakhtCmnt;
extern const Key BranchId;
extern const Key ZaribNazm, ZaribArastegi, ZaribEtelaresani, ZaribRezayat, ZaribBarkhord;
extern const Key BirthDateCash, BirthDateEshterak, BirthDateGholak, BirthDateOrder, BirthDateZebh;
extern const Key OrganizationName, OrganizationShortName;
extern const Key HelpAddress, PortalAddress, WebSiteAddress, RemoteProgram;
extern const Key SMSMelliAddress, SMSHooshmandAddress, PishgamRayanAddress, SMSMelliPanel, SMSHooshmandPanel;
extern const Key SMSSoapAddress, SMSSoapNamespace;
extern const Key AccountingDriver;
extern const Key UpdateServiceAddress, UpdateDownloadAddress, UpdateUserName, UpdatePassword, UpdatePublicKey;
extern const Key DataTabPassword;

QString filePath();

/// What the file holds; empty for a missing key.
QString stored(const Key& key);
QString defaultOf(const Key& key);
/// What the file holds, or else the default.
QString read(const Key& key);

/// These throw, naming the key, for a value that does not convert.
bool flag(const Key& key);
int number(const Key& key);
double decimal(const Key& key);
/// "True" or "False" in any case, or a number.
std::optional<bool> parseFlag(const QString& text);

struct Entry {
    Key key;
    QString value;
};
/// Keeps the other keys and the comments. The file is replaced in one step, readable by its owner only.
void write(const QList<Entry>& entries);
void write(const Key& key, const QString& value);

/// The database password in the clear.
QString password();
/// The form in which `Password` is written.
QString scrambled(const QString& password);
/// A password that the administrator types into the file; the first reading encrypts it there.
QString secret(const Key& key);

/// Creates the file, or adds the keys that it lacks, and makes the key file.
void complete();

/// Reads the sections `DB` and `Server`, the folders and the organisation's names into the variables of VRVar.h.
void loadInstallation();
/// Reads the options that only Benevia obeys, the branch among them, into the variables of VRVar.h.
void loadOptions();

} // namespace ini
