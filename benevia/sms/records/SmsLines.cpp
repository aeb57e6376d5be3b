#include "sms/records/SmsLines.h"

#include "core/ErrorLog.h"
#include "core/Secrets.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "db/Edits.h"
#include "db/RequireRow.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsRun.h"
#include "sms/records/Text.h"

namespace {

QString encrypted(const QString& secret)
{
    return isEncryptedSecret(secret) ? secret : encryptSecret(secret);
}

const QString goneText = "این ردیف در رایانه دیگری حذف شده است.";
const QStringList credentials{"SMSUser", "SMSPass"};

Sql keyOf(const SmsPermission& permission)
{
    return Sql("UserId = ? AND SMSLine = ?", permission.UserId, permission.SMSLine);
}

db::Columns columnsOf(const SmsPermission& permission)
{
    return {{"UserId", permission.UserId}, {"SMSLine", permission.SMSLine}, {"AllowSend", permission.AllowSend}};
}

db::Columns columnsOf(const SmsLineEntry& line)
{
    return {{"SMSLine", line.SMSLine},     {"SMSUser", line.SMSUser},           {"SMSPass", line.SMSPass},
            {"SMSDargah", line.SMSDargah}, {"SMSSamanehId", line.SMSSamanehId}, {"SMSActive", line.SMSActive}};
}

/// Null when `columns` do not hold the column.
const Value* valueIn(const db::Columns& columns, const QString& column)
{
    const auto found = std::ranges::find(columns, column, &db::Columns::value_type::first);
    return found == columns.end() ? nullptr : &found->second;
}

/// The credentials as they are stored: the password encrypted, and the user too where it is a token.
db::Columns protectedCredentials(db::Columns columns, bool isToken)
{
    for (auto& [column, value] : columns) {
        if (column == "SMSPass" || (column == "SMSUser" && isToken))
            value = encrypted(value.text());
    }
    return columns;
}

/// The stored line, to compare with what its editor showed and holds now. A credential that the clerk typed, where
/// another computer has stored one since, is in the clear, as the typed one is. One that he left alone comes back as
/// it was shown, and is not decrypted.
db::Row comparable(const db::Row& current, const db::Row& shown, const db::Columns& entered)
{
    db::Table line = current.alone();
    for (const auto& [column, value] : entered) {
        if (credentials.contains(column) && value.text() != shown.text(column) &&
            current.text(column) != shown.text(column))
            line = line.withColumn(column, [&](const db::Row& row) { return decryptSecret(row.text(column)); });
    }
    return line[0];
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

/// Writes to the stored line that its editor showed as `shown` what its clerk has changed, and clears `gsm`.
void update(const SmsLineEntry& line, const db::Row& shown, const db::FieldNames& names)
{
    const Id previous = shown.number("SMSLine");
    const db::Row current = db::find("SMSLine", "SMSLine", previous);
    if (!current)
        throw Refusal(goneText);
    const db::Columns entered = columnsOf(line);
    db::Columns edits =
        db::editsSince(comparable(current, shown, entered), {db::valuesIn(shown, entered), entered, names});

    const Value* provider = valueIn(edits, "SMSSamanehId");
    const bool wasToken = usesToken(current.text("SMSSamanehId"));
    const bool isToken = provider ? usesToken(provider->text()) : wasToken;
    // A user left as it was is encrypted when its new provider takes it for a token.
    if (!valueIn(edits, "SMSUser") && isToken && !wasToken)
        edits.emplace_back("SMSUser", current.text("SMSUser"));

    if (const Value* number = valueIn(edits, "SMSLine"))
        renumber(previous, number->number());
    db::requireRow(db::update("SMSLine", protectedCredentials(edits, isToken) + db::Columns{{"gsm", false}},
                              equals("SMSLine", previous)),
                   goneText);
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

Outcome saveSmsLine(const SmsLineEntry& line, const db::Row& shown, const db::FieldNames& names)
{
    return operation(
        [&] {
            if (shown)
                update(line, shown, names);
            else
                db::insert("SMSLine", protectedCredentials(columnsOf(line), usesToken(line.SMSSamanehId)) +
                                          db::Columns{{"gsm", false}});
        },
        "شماره ارسال");
}

Outcome deleteSmsLine(Id line)
{
    return operation([&] { return db::remove("SMSLine", equals("SMSLine", line)) > 0; });
}

Outcome saveSmsPermission(const SmsPermission& permission, const std::optional<SmsPermission>& shown,
                          const db::FieldNames& names)
{
    return operation(
        [&] {
            const db::Columns entered = columnsOf(permission);
            if (!shown) {
                db::insert("SMSSecurity", entered);
                return;
            }
            const db::Row current = db::queryRow(Sql("SELECT * FROM SMSSecurity WHERE ?", keyOf(*shown)));
            if (!current)
                throw Refusal(goneText);
            if (const db::Columns edits = db::editsSince(current, {columnsOf(*shown), entered, names}); !edits.empty())
                db::requireRow(db::update("SMSSecurity", edits, keyOf(*shown)), goneText);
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
