#pragma once

#include <QString>

enum class VRMsgType { Error, Warning, Information };
enum class VRMsgButton { Ok, YesNo };

/// The only way from the rules to the user: windows in Benevia, a log in Courida, a script in the tests.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// True only when the user chose Yes.
    virtual bool message(const QString& text, VRMsgType type, VRMsgButton buttons) = 0;

    /// Makes `prompts` answer from now on and returns its predecessor. With none, messages go to standard error.
    static Prompts* install(Prompts* prompts);

    /// Nobody may be kept waiting while the database is locked: between these two calls messages are kept for
    /// later, and asking a question is a programming error.
    static void hold();
    static void release();
};

/// Holds the messages while it lives.
class HeldPrompts {
public:
    HeldPrompts() { Prompts::hold(); }
    HeldPrompts(const HeldPrompts&) = delete;
    ~HeldPrompts() { Prompts::release(); }
};

namespace TLib {

/// True only when the user chose Yes.
bool Message(const QString& Msg, VRMsgType MsgType = VRMsgType::Information, VRMsgButton MsgButton = VRMsgButton::Ok);

} // namespace TLib

inline void inform(const QString& text)
{
    TLib::Message(text, VRMsgType::Information);
}

inline void warn(const QString& text)
{
    TLib::Message(text, VRMsgType::Warning);
}

inline void showError(const QString& text)
{
    TLib::Message(text, VRMsgType::Error);
}

inline bool confirm(const QString& question, VRMsgType type = VRMsgType::Warning)
{
    return TLib::Message(question, type, VRMsgButton::YesNo);
}
