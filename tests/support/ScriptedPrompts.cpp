#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts() : previous_(install(this)) {}

ScriptedPrompts::~ScriptedPrompts()
{
    install(previous_);
    EXPECT_TRUE(answers_.empty()) << "A question that the test expected was not asked";
}

QStringList ScriptedPrompts::take()
{
    return std::exchange(shown_, {});
}

bool ScriptedPrompts::message(const QString& text, VRMsgType, VRMsgButton buttons)
{
    shown_ << text;
    if (whileShown)
        whileShown();
    if (buttons == VRMsgButton::Ok)
        return false;
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected question: " << text.toStdString();
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}
