#include "sms/records/SmsLines.h"

#include "core/ErrorLog.h"
#include "core/Secrets.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsRun.h"
#include "sms/records/Text.h"

namespace {

QString encrypted(const QString& secret)
{
    return isEncryptedSecret(secret) ? secret : encryptSecret(secret);
}

Sql keyOf(const SmsPermission& permission)
{
    return Sql("UserId = ? AND SMSLine = ?", permission.UserId, permission.SMSLine);
}

/// Inserts a row, or updates the one that `previous` selects.
void store(const QString& table, const db::Columns& columns, const Sql& previous)
{
    if (previous.isEmpty())
        db::insert(table, columns);
    else if (db::update(table, columns, previous) == 0)
        throw Refusal("این ردیف در رایانه دیگری حذف شده است.");
}

/// What names the line `from` names the line `to` now: its permissions (where the user has one of the line that
/// was `to` before, which was kept from its deletion, the renumbered line's stands), the messages that still wait on
/// it, the events and the greetings that go out on it. A sent message keeps the line it went out on.
void renumber(Id from, Id to)
{
    db::execute(Sql("DELETE FROM SMSSecurity WHERE SMSLine = ? AND UserId IN "
                    "(SELECT UserId FROM SMSSecurity WHERE SMSLine = ?)",
                    to, from));
    db::update("SMSSecurity", {{"SMSLine", to}}, equals("SMSLine", from));
    db::update("SMSSend", {{"SMSLine", to}}, allOf({equals("SMSLine", from), equals("Send", 0)}));
    db::update("SMSAuto", {{"SMSLine", to}}, equals("SMSLine", from));
    db::update("SMSSetting", {{"SettingValue", QString::number(to)}},
               allOf({equals("SettingName", "BirthdaySMSLine"), equals("SettingValue", QString::number(from))}));
}

} // namespace

std::optional<TSamaneh> samanehOf(const QString& SMSSamanehId)
{
    static const QStringList providers{"SMSMelli", "SMSHooshmand", "ArdinData", "PishgamRayan"};
    const qsizetype index = providers.indexOf(SMSSamanehId);
    return index < 0 ? std::nullopt : std::optional(TSamaneh(index));
}

bool usesToken(const QString& SMSSamanehId)
{
    return samanehOf(SMSSamanehId) == TSamaneh::PishgamRayan;
}

Outcome saveSmsLine(const SmsLineEntry& line, std::optional<Id> previous)
{
    return operation(
        [&] {
            if (previous && *previous != line.SMSLine)
                renumber(*previous, line.SMSLine);
            store("SMSLine",
                  {{"SMSLine", line.SMSLine},
                   {"SMSUser", usesToken(line.SMSSamanehId) ? encrypted(line.SMSUser) : line.SMSUser},
                   {"SMSPass", encrypted(line.SMSPass)},
                   {"SMSDargah", line.SMSDargah},
                   {"SMSSamanehId", line.SMSSamanehId},
                   {"SMSActive", line.SMSActive},
                   {"gsm", false}},
                  previous ? equals("SMSLine", *previous) : Sql());
        },
        "شماره ارسال");
}

Outcome deleteSmsLine(Id line)
{
    return operation([&] { return db::remove("SMSLine", equals("SMSLine", line)) > 0; });
}

Outcome saveSmsPermission(const SmsPermission& permission, const std::optional<SmsPermission>& previous)
{
    return operation(
        [&] {
            store("SMSSecurity",
                  {{"UserId", permission.UserId}, {"SMSLine", permission.SMSLine}, {"AllowSend", permission.AllowSend}},
                  previous ? keyOf(*previous) : Sql());
        },
        "کاربر و خط");
}

Outcome deleteSmsPermission(const SmsPermission& permission)
{
    return operation([&] { return db::remove("SMSSecurity", keyOf(permission)) > 0; });
}

bool isGsmLine(Id line)
{
    return db::find("SMSLine", "SMSLine", line).flag("gsm");
}

std::optional<SmsLine> accountOf(const SmsLineEntry& line)
{
    const std::optional<TSamaneh> provider = samanehOf(line.SMSSamanehId);
    if (!provider || line.SMSUser.isEmpty() || !Ttext::isNumeric(line.SMSDargah))
        return std::nullopt;
    try {
        return SmsLine{
            line.SMSLine,  decryptSecret(line.SMSUser), decryptSecret(line.SMSPass), line.SMSDargah, *provider,
            line.SMSActive};
    } catch (const Failure& wrongKey) {
        TLib::ErrorRecorder(wrongKey);
        SmsRun().complain(wrongKey.text());
        return std::nullopt;
    }
}

std::optional<SmsLine> Tprojehsms::GetSetting(Id Line)
{
    const db::Row row = db::find("SMSLine", "SMSLine", Line);
    return accountOf({.SMSLine = Line,
                      .SMSUser = row.text("SMSUser"),
                      .SMSPass = row.text("SMSPass"),
                      .SMSDargah = row.text("SMSDargah"),
                      .SMSSamanehId = row.text("SMSSamanehId"),
                      .SMSActive = row.flag("SMSActive")});
}

bool Tprojehsms::checkwebservice(Id Line)
{
    return GetSetting(Line).has_value();
}

Id Tprojehsms::firstLine()
{
    return db::queryValue("SELECT MIN(SMSLine) FROM SMSLine WHERE SMSActive = 1 AND gsm = 0").number();
}

bool Tprojehsms::checkDirectSendSecurity(Id Line)
{
    return db::exists("SMSSecurity", Sql("UserId = ? AND SMSLine = ? AND AllowSend = 1", CurrentUserId, Line));
}

bool Tprojehsms::checkLinesSecurity()
{
    return db::exists("SMSSecurity", Sql("UserId = ? AND SMSLine IN (SELECT SMSLine FROM SMSLine WHERE SMSActive = 1)",
                                         CurrentUserId));
}
