#pragma once

#include "db/Edits.h"
#include "sms/records/SmsTypes.h"

/// The provider that an `SMSSamanehId` names.
std::optional<TSamaneh> samanehOf(const QString& SMSSamanehId);
/// Whether `SMSUser` is a secret on this provider's lines.
bool usesToken(const QString& SMSSamanehId);

/// Whether the line's messages are only approved here, and sent by other means.
bool isGsmLine(Id line);

/// A row of `SMSLine` as it is edited. A credential may be a newly typed one, or the stored one, still encrypted.
struct SmsLineEntry {
    Id SMSLine = 0;
    QString SMSUser;
    QString SMSPass;
    QString SMSDargah = "1000";
    QString SMSSamanehId;
    bool SMSActive = false;
};

/// The line as a request uses it, its credentials in the clear; nothing unless it is complete and of a known provider.
std::optional<SmsLine> accountOf(const SmsLineEntry& line);

/// Adds a line, or writes to the stored line that its editor was filled from, `shown`, what its clerk has changed
/// (`db::editsSince`, `names` being the fields' captions), and clears its `gsm`. A credential that he left alone is
/// the one of `shown`, still encrypted; the credentials are stored encrypted. A line given a new number takes its
/// permissions, its waiting messages and its events along.
Outcome saveSmsLine(const SmsLineEntry& line, const db::Row& shown = {}, const db::FieldNames& names = {});
/// Its permissions stay, and apply again if the line is entered anew.
Outcome deleteSmsLine(Id line);

struct SmsPermission {
    Id UserId = 0;
    Id SMSLine = 0;
    bool AllowSend = false; ///< Otherwise the user may only queue.
};

/// Adds a permission, or writes to the one that its editor showed as `shown` what its clerk has changed, its user
/// and line too (`db::editsSince`).
Outcome saveSmsPermission(const SmsPermission& permission, const std::optional<SmsPermission>& shown = {},
                          const db::FieldNames& names = {});
Outcome deleteSmsPermission(const SmsPermission& permission);
