#include "sms/records/SmsLines.h"

#include "core/ErrorLog.h"
#include "core/Secrets.h"
#include "core/VRVar.h"
#include "db/Database.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsRun.h"
#include "sms/records/Text.h"

std::optional<TSamaneh> samanehOf(const QString& SMSSamanehId)
{
    static const QStringList providers{"SMSMelli", "SMSHooshmand", "ArdinData", "PishgamRayan"};
    const qsizetype index = providers.indexOf(SMSSamanehId);
    return index < 0 ? std::nullopt : std::optional(TSamaneh(index));
}

bool isGsmLine(Id line)
{
    return db::find("SMSLine", "SMSLine", line).flag("gsm");
}

std::optional<SmsLine> Tprojehsms::GetSetting(Id Line)
{
    const db::Row row = db::find("SMSLine", "SMSLine", Line);
    const std::optional<TSamaneh> provider = samanehOf(row.text("SMSSamanehId"));
    if (!provider || row.text("SMSUser").isEmpty() || !Ttext::isNumeric(row.text("SMSDargah")))
        return std::nullopt;
    try {
        return SmsLine{Line,
                       decryptSecret(row.text("SMSUser")),
                       decryptSecret(row.text("SMSPass")),
                       row.text("SMSDargah"),
                       *provider,
                       row.flag("SMSActive")};
    } catch (const Failure& wrongKey) {
        TLib::ErrorRecorder(wrongKey);
        SmsRun().complain(wrongKey.text());
        return std::nullopt;
    }
}

bool Tprojehsms::checkwebservice(Id Line)
{
    return GetSetting(Line).has_value();
}

Id Tprojehsms::firstLine()
{
    return db::queryValue("SELECT MIN(SMSLine) FROM SMSLine").number();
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
