#include "core/Paths.h"
#include "core/Secrets.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "core/platform/Computer.h"

#include <QFile>

namespace ini {

namespace {

/// A login is proposed only together with a server: beside a named server, no user means the system's own login.
bool serverIsNamed()
{
    return !stored(DistanceName).isEmpty();
}

} // namespace

const Key Engine{"DB", "Engine", "SQLite"};
const Key DBName{"DB", "DBName", "Benevia"};
const Key MDFName{"DB", "MDFName", "", []() -> QString { return read(DBName) + "_Data.MDF"; }};
const Key LDFName{"DB", "LDFName", "", []() -> QString { return read(DBName) + "_Log.LDF"; }};
const Key DBFolder{"DB", "DBFolder", "", [] { return programPath("DB"); }};
const Key DistanceName{"DB", "DistanceName", "localhost"};
const Key UserName{"DB", "UserName", "", [] { return QString(serverIsNamed() ? "" : "sa"); }};
const Key Password{"DB", "Password", "", [] { return serverIsNamed() ? "" : scrambled(secret(DefaultSqlPassword)); }};
const Key DefaultSqlPassword{"DB", "DefaultSqlPassword"};

const Key ServerIP{"Server", "ServerIP", "", TLib::GetIp};
const Key ServerName{"Server", "ServerName", "", TLib::ComputerName};
const Key MountFolder{"Server", "MountFolder", "/mnt"};

const Key FilesPath{"Program", "FilesPath", "Files"};
const Key PicFolderName{"Program", "PicFolderName", "Scan"};
const Key NetworkPath{"Program", "NetworkPath", "False"};
const Key DirectPath{"Program", "DirectPath", "False"};
const Key DirectSMSAutoSend{"Program", "DirectSMSAutoSend", "True"};
const Key KafoYe{"Program", "KafoYe", "True"};
const Key DBPath{"Program", "DBPath"};
const Key Online{"Program", "Online"};

const Key CashPrintNo{"Cash", "CashPrintNo", "1"};
const Key CashPrintShowDialog{"Cash", "CashPrintShowDialog", "0"};
const Key CashPrintShowComment{"Cash", "CashPrintShowComment", "1"};
const Key CashPrintShowPardakhtCmnt{"Cash", "CashPrintShowPardakhtCmnt", "1"};

const Key BranchId{"Branch", "BranchId", "1"};

const Key ZaribNazm{"Arzyabi", "ZaribNazm", "1.0"};
const Key ZaribArastegi{"Arzyabi", "ZaribArastegi", "1.0"};
const Key ZaribEtelaresani{"Arzyabi", "ZaribEtelaresani", "1.0"};
const Key ZaribRezayat{"Arzyabi", "ZaribRezayat", "1.0"};
const Key ZaribBarkhord{"Arzyabi", "ZaribBarkhord", "1.0"};

const Key BirthDateCash{"BirthDate", "Cash", "-1"};
const Key BirthDateEshterak{"BirthDate", "Eshterak", "-1"};
const Key BirthDateGholak{"BirthDate", "Gholak", "-1"};
const Key BirthDateOrder{"BirthDate", "Order", "-1"};
const Key BirthDateZebh{"BirthDate", "Zebh", "-1"};

const Key OrganizationName{"Organization", "OrganizationName"};
const Key OrganizationShortName{"Organization", "OrganizationShortName"};

const Key HelpAddress{"Support", "HelpAddress"};
const Key PortalAddress{"Support", "PortalAddress"};
const Key WebSiteAddress{"Support", "WebSiteAddress"};
const Key RemoteProgram{"Support", "RemoteProgram"};

const Key SMSMelliAddress{"SMS", "SMSMelliAddress"};
const Key SMSHooshmandAddress{"SMS", "SMSHooshmandAddress"};
const Key PishgamRayanAddress{"SMS", "PishgamRayanAddress"};
const Key SMSMelliPanel{"SMS", "SMSMelliPanel"};
const Key SMSHooshmandPanel{"SMS", "SMSHooshmandPanel"};
const Key SMSSoapAddress{"SMS", "SoapAddress"};
const Key SMSSoapNamespace{"SMS", "SoapNamespace"};

const Key AccountingDriver{"Accounting", "Driver"};

const Key UpdateServiceAddress{"Update", "ServiceAddress"};
const Key UpdateDownloadAddress{"Update", "DownloadAddress"};
const Key UpdateUserName{"Update", "UserName"};
const Key UpdatePassword{"Update", "Password"};
const Key UpdatePublicKey{"Update", "PublicKey"};

const Key DataTabPassword{"Basewright", "DataTabPassword"};

void complete()
{
    QList<Entry> missing;
    for (const Key& key : {Engine,
                           DBName,
                           MDFName,
                           LDFName,
                           DBFolder,
                           DistanceName,
                           UserName,
                           Password,
                           ServerIP,
                           ServerName,
                           FilesPath,
                           PicFolderName,
                           NetworkPath,
                           DirectPath,
                           DirectSMSAutoSend,
                           KafoYe,
                           CashPrintNo,
                           CashPrintShowDialog,
                           CashPrintShowComment,
                           CashPrintShowPardakhtCmnt,
                           BranchId,
                           ZaribNazm,
                           ZaribArastegi,
                           ZaribEtelaresani,
                           ZaribRezayat,
                           ZaribBarkhord,
                           OrganizationName,
                           OrganizationShortName})
        if (stored(key).isEmpty())
            missing.append({key, defaultOf(key)});
    write(missing);

    // A stored password without its key file must stay an error, and not turn into another password.
    if (stored(Password).isEmpty())
        ensureKeyFile();

    // Also for files that were copied here from another computer.
    for (const QString& file : {filePath(), keyFilePath()})
        QFile::setPermissions(file, QFile::permissions(file) & (QFile::ReadOwner | QFile::WriteOwner));
}

void loadInstallation()
{
    VRVar::DBName = read(DBName);
    VRVar::MDFName = read(MDFName);
    VRVar::LDFName = read(LDFName);
    VRVar::DBFolder = read(DBFolder);
    VRVar::DistanceName = read(DistanceName);
    VRVar::DBUserName = read(UserName);
    VRVar::ServerIP = read(ServerIP);
    VRVar::ServerComputerName = read(ServerName);
    VRVar::ComputerRole = ServerComputerName == TLib::ComputerName() ? "Server" : "Client";
    VRVar::FilesPath = read(FilesPath);
    VRVar::PicFolderName = read(PicFolderName);
    VRVar::NetworkPath = flag(NetworkPath);
    VRVar::DirectPath = flag(DirectPath);
    VRVar::OrganizationName = read(OrganizationName);
    VRVar::OrganizationShortName = read(OrganizationShortName);
    VRVar::DBPassword = password();
}

void loadOptions()
{
    VRVar::DirectSMSAutoSend = flag(DirectSMSAutoSend);
    VRVar::KafoYe = flag(KafoYe);
    VRVar::DBPath = read(DBPath);
    VRVar::CashPrintNo = number(CashPrintNo);
    VRVar::CashPrintShowDialog = read(CashPrintShowDialog) == "1";
    VRVar::CashPrintShowComment = read(CashPrintShowComment) == "1";
    VRVar::CashPrintShowPardakhtCmnt = read(CashPrintShowPardakhtCmnt) == "1";
    VRVar::CurrentBranchId = number(BranchId);
    VRVar::ZaribNazm = decimal(ZaribNazm);
    VRVar::ZaribArastegi = decimal(ZaribArastegi);
    VRVar::ZaribEtelaresani = decimal(ZaribEtelaresani);
    VRVar::ZaribRezayat = decimal(ZaribRezayat);
    VRVar::ZaribBarkhord = decimal(ZaribBarkhord);
}

} // namespace ini
