#include "sms/records/SmsRun.h"

#include "core/Errand.h"
#include "core/Prompts.h"

#include <set>

namespace {

int depth = 0;
std::set<QString> shown;

} // namespace

SmsRun::SmsRun()
{
    ++depth;
}

SmsRun::~SmsRun()
{
    if (--depth == 0)
        shown.clear();
}

bool SmsRun::isUnderWay()
{
    return depth > 0;
}

void SmsRun::complain(const QString& text) const
{
    // The clerk hears first what his command did, as he does of a record whose message is sent once it is stored.
    if (shown.insert(text).second)
        Errand::putOff([text] { showError(text); });
}
