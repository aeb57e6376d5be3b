#include "core/Prompts.h"

#include <QDebug>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

Prompts* installed = nullptr;
int holds = 0;
std::vector<std::pair<QString, VRMsgType>> heldMessages;

} // namespace

Prompts* Prompts::install(Prompts* prompts)
{
    return std::exchange(installed, prompts);
}

void Prompts::hold()
{
    ++holds;
}

void Prompts::release()
{
    if (--holds > 0)
        return;
    for (const auto& [text, type] : std::exchange(heldMessages, {}))
        TLib::Message(text, type);
}

bool TLib::Message(const QString& Msg, VRMsgType MsgType, VRMsgButton MsgButton)
{
    if (holds > 0) {
        if (MsgButton == VRMsgButton::YesNo)
            throw std::logic_error("A question was asked inside a transaction: " + Msg.toStdString());
        heldMessages.emplace_back(Msg, MsgType);
        return false;
    }
    if (installed)
        return installed->message(Msg, MsgType, MsgButton);
    qWarning().noquote() << Msg;
    return false;
}
