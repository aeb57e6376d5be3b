#pragma once

#include "core/Types.h"

#include <QString>

/// The state of the run that every screen reads. It belongs to the UI thread.
inline namespace VRVar {

// The user who is logged in; 0 and empty texts for nobody.
extern Id CurrentUserId;
extern QString CurrentUserName;
extern QString CurrentUserFirstName;
extern QString CurrentUserFamily;
extern QString UserFullName; ///< The `Karbar` of log rows; it outlives a logout.
/// The name and family of the user who is logged in, as prints, calls and messages name him.
QString CurrentUserFullName();
extern Id CurrentGroupUserId;
extern QString CurrentGroupName;
/// Whether the user came by a login, and so is followed as the database holds him (db/Session.h).
extern bool CurrentUserLoggedIn;
/// Whether somebody has logged in since the program started. From then on, nobody has no rights (ui/Security.h).
extern bool LoggedInThisRun;

// The working date: the day on which the program started, also after midnight.
extern QString TodaySolarDate; ///< yyyy/mm/dd
extern QString TodayShortDate; ///< yy/mm/dd
extern QString TodayLongText;
extern QString TodayYearText;
extern int CurrentSolarYear;
extern int CurrentSolarMonth;

extern QString ComputerNameText;
extern QString ProgramVersion;
extern QString ProgramFolder;

// From Setting.ini; see core/SettingIni.h.
extern QString DistanceName;
extern QString DBUserName;
extern QString DBPassword;
extern QString DBName;
extern QString MDFName;
extern QString LDFName;
extern QString DBFolder;
extern QString ServerIP;
extern QString ServerComputerName;
extern QString ComputerRole; ///< "Server" or "Client"
extern QString FilesPath;
extern QString PicFolderName;
extern bool NetworkPath;
extern bool DirectPath;
extern bool DirectSMSAutoSend;
extern bool KafoYe;
extern QString DBPath;
extern int CashPrintNo;
extern bool CashPrintShowDialog;
extern bool CashPrintShowComment;
extern bool CashPrintShowPardakhtCmnt;
extern int CurrentBranchId;
extern double ZaribNazm;
extern double ZaribArastegi;
extern double ZaribEtelaresani;
extern double ZaribRezayat;
extern double ZaribBarkhord;
extern QString OrganizationName;
extern QString OrganizationShortName;

extern bool BackupOnClose;
extern bool DimmerEnabled;
inline constexpr int RowsPerPage = 14;

// The update that is available, if one is known.
extern QString UpdateVersion;
extern QString UpdateDate;
extern QString UpdateCmnt;
extern qint64 UpdateSize;

/// Starts a run: nobody is logged in, and the working date, the computer's name, the version and the folder are
/// fixed. Every program calls it first.
void beginRun();

/// Forgets the user and the group, and follows nobody.
void clearCurrentUser();

} // namespace VRVar

namespace TLib {

/// The audit stamp for `CreateInfo` and `EditInfo`: who, on which computer, and when.
QString UserInfo();

} // namespace TLib
