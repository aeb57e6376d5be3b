#include "sms/records/SmsEvents.h"

#include "db/Database.h"

namespace {

Outcome set(Id SMSAutoId, const QString& column, const Value& value)
{
    return operation([&] { return db::update("SMSAuto", {{column, value}}, equals("SMSAutoId", SMSAutoId)) > 0; });
}

} // namespace

Outcome smsevents::setActive(Id SMSAutoId, bool active)
{
    return set(SMSAutoId, "Active", active);
}

Outcome smsevents::setMessage(Id SMSAutoId, const QString& message)
{
    return set(SMSAutoId, "Message", message);
}

Outcome smsevents::setLine(Id SMSAutoId, Id line)
{
    return set(SMSAutoId, "SMSLine", line);
}
