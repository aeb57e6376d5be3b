#pragma once

#include "core/Prompts.h"
#include "core/Types.h"

#include <functional>

/// A run over thousands of rows must not hold the user in thousands of message boxes. While this lives, it counts the
/// messages that the user has to dismiss, whoever shows them.
class MessageCounter : public Prompts {
public:
    MessageCounter() : usual(install(this)) {}
    ~MessageCounter() override { install(usual); }
    Q_DISABLE_COPY_MOVE(MessageCounter)

    bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override;

    /// Call it between two rows. After every twenty messages it asks whether to go on.
    bool hasHadEnough();
    /// How many messages have been shown since this began: a step that explained itself needs no further word.
    int told() const { return shown; }

private:
    Prompts* usual;
    int count = 0;
    int shown = 0;
};

/// Runs `save`, which tells the user itself why it was refused or failed. A refusal that gave its reason is shown
/// once, in its own words; `general` follows a failure, after its own message, and a refusal that said nothing.
Outcome saveWithGeneralMessage(const QString& general, const std::function<Outcome()>& save);
