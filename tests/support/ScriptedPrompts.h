#pragma once

#include "core/Prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

/// Keeps what the user would have been told, and answers questions from a script.
class ScriptedPrompts : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    /// The answer to the next question that has none yet. A question without an answer fails the test.
    void answer(bool yes) { answers_.push_back(yes); }
    /// The messages and questions since the last call.
    QStringList take();

    bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override;

    /// Runs while each message waits for the user, as another computer might look meanwhile.
    std::function<void()> whileShown;

private:
    Prompts* previous_;
    std::deque<bool> answers_;
    QStringList shown_;
};
