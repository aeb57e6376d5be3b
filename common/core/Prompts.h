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

/// A sign that the program is at work, such as the please-wait panel. The work stops while the user is told or asked
/// something, so while a message is shown, or an `Aside` lives, every sign made before it is out of sight; each comes
/// back once the user has answered.
class BusySign {
public:
    /// For whatever else waits for the user: a dialog, a chooser of files.
    class Aside {
    public:
        Aside();
        Aside(const Aside&) = delete;
        ~Aside();
    };

    BusySign();
    BusySign(const BusySign&) = delete;
    virtual ~BusySign();

protected:
    bool inSight() const;

private:
    /// Called whenever inSight() changes.
    virtual void setInSight(bool inSight) = 0;

    int level; ///< How many asides were open when it was made; fewer once some of those have ended.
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
