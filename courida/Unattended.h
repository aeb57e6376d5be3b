#pragma once

#include "core/Prompts.h"

namespace courida {

/// Lets the application start where there is no display, as from cron. Call it before the application is made.
void allowMissingDisplay();

/// While it lives, messages go to standard error and Error.log, and every question is answered No.
class LoggedPrompts : public Prompts {
public:
    LoggedPrompts() : previous(install(this)) {}
    ~LoggedPrompts() override { install(previous); }

    bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override;

private:
    Prompts* previous;
};

} // namespace courida
