#include "core/VRVar.h"

#include "core/Clock.h"
#include "core/Paths.h"
#include "core/SolarUtl.h"
#include "core/Version.h"
#include "core/platform/Computer.h"

inline namespace VRVar {

Id CurrentUserId = 0;
QString CurrentUserName, CurrentUserFirstName, CurrentUserFamily;
QString UserFullName = " ";
Id CurrentGroupUserId = 0;
QString CurrentGroupName;
bool CurrentUserLoggedIn = false, LoggedInThisRun = false;

QString TodaySolarDate, TodayShortDate, TodayLongText, TodayYearText;
int CurrentSolarYear = 0, CurrentSolarMonth = 0;

QString ComputerNameText, ProgramFolder;
QString ProgramVersion = "0.0.0.0";

QString DistanceName, DBUserName, DBPassword, DBName, MDFName, LDFName, DBFolder;
QString ServerIP, ServerComputerName, ComputerRole;
QString FilesPath, PicFolderName, DBPath;
bool NetworkPath = false, DirectPath = false;
bool DirectSMSAutoSend = true, KafoYe = true;
int CashPrintNo = 1;
bool CashPrintShowDialog = false, CashPrintShowComment = true, CashPrintShowPardakhtCmnt = true;
int CurrentBranchId = 1;
double ZaribNazm = 1, ZaribArastegi = 1, ZaribEtelaresani = 1, ZaribRezayat = 1, ZaribBarkhord = 1;
QString OrganizationName, OrganizationShortName;

bool BackupOnClose = true, DimmerEnabled = true;

QString UpdateVersion, UpdateDate, UpdateCmnt;
qint64 UpdateSize = 0;

void beginRun()
{
    const QDate today = Clock::now().date();
    TodaySolarDate = DateTimeToSolarText(today);
    TodayShortDate = TodaySolarDate.mid(2);
    TodayLongText = TLib::DateToStringDate(today);
    TodayYearText = TodaySolarDate.left(4);
    CurrentSolarYear = solarYearOf(TodaySolarDate);
    CurrentSolarMonth = solarMonthOf(TodaySolarDate);

    ComputerNameText = TLib::ComputerName();
    ProgramVersion = TLib::getVersion();
    ProgramFolder = programFolder();

    clearCurrentUser();
    LoggedInThisRun = false;
    UserFullName = " ";
    BackupOnClose = true;
}

void clearCurrentUser()
{
    CurrentUserId = CurrentGroupUserId = 0;
    CurrentUserName = CurrentUserFirstName = CurrentUserFamily = CurrentGroupName = "";
    CurrentUserLoggedIn = false;
}

QString CurrentUserFullName()
{
    return CurrentUserFirstName + ' ' + CurrentUserFamily;
}

} // namespace VRVar

QString TLib::UserInfo()
{
    return QStringList{CurrentUserFullName(), CurrentUserName, "UserId:" + QString::number(CurrentUserId),
                       ComputerNameText,      TodayShortDate,  currentTimeText()}
        .join(" | ");
}
