#include "core/Prompts.h"

#include <QDebug>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

Prompts* installed = nullptr;
int holds = 0;
std::vector<std::pair<QString, VRMsgType>> heldMessages;
int asides = 0;

/// Never destroyed: a sign that lives as long as the program, such as the shared wait, leaves it at the end.
std::vector<BusySign*>& signs()
{
    static auto* const all = new std::vector<BusySign*>;
    return *all;
}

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

BusySign::BusySign() : level(asides)
{
    signs().push_back(this);
}

BusySign::~BusySign()
{
    std::erase(signs(), this);
}

bool BusySign::inSight() const
{
    return level == asides;
}

BusySign::Aside::Aside()
{
    ++asides;
    for (BusySign* sign : signs()) {
        if (sign->level == asides - 1)
            sign->setInSight(false);
    }
}

BusySign::Aside::~Aside()
{
    --asides;
    for (BusySign* sign : signs()) {
        if (sign->level > asides)
            sign->level = asides; // made for what the user was asked, which is over: it stays in sight
        else if (sign->level == asides)
            sign->setInSight(true);
    }
}

bool TLib::Message(const QString& Msg, VRMsgType MsgType, VRMsgButton MsgButton)
{
    if (holds > 0) {
        if (MsgButton == VRMsgButton::YesNo)
            throw std::logic_error("A question was asked inside a transaction: " + Msg.toStdString());
        heldMessages.emplace_back(Msg, MsgType);
        return false;
    }
    const BusySign::Aside aside;
    if (installed)
        return installed->message(Msg, MsgType, MsgButton);
    qWarning().noquote() << Msg;
    return false;
}
