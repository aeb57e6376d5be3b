#include "sms/records/SmsRun.h"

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
    if (shown.insert(text).second)
        showError(text);
}
