#include "core/MessageCounter.h"

bool MessageCounter::message(const QString& text, VRMsgType type, VRMsgButton buttons)
{
    count += buttons == VRMsgButton::Ok;
    ++shown;
    return usual->message(text, type, buttons);
}

bool MessageCounter::hasHadEnough()
{
    constexpr int messagesBeforeAsking = 20;
    if (count < messagesBeforeAsking)
        return false;
    count = 0;
    return !confirm("عملیات برای سطرهای باقی مانده ادامه یابد؟");
}

Outcome saveWithGeneralMessage(const QString& general, const std::function<Outcome()>& save)
{
    const MessageCounter messages;
    const Outcome outcome = save();
    if (outcome == Outcome::Failed || (outcome == Outcome::Refused && messages.told() == 0))
        showError(general);
    return outcome;
}
