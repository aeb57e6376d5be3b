#pragma once

#include "core/VRVar.h"
#include "frame/screens/main/MainWindow.h"
#include "support/ui/UiTest.h"

inline auto mentions(const QString& text)
{
    return testing::Truly([text](const QString& message) { return message.contains(text); });
}

/// For a test that works in the real main window.
class OfficeTest : public UiTest {
protected:
    /// Opens the main window as a new run does, with nobody logged in.
    void start(TMainForm::Input input = {})
    {
        window.reset();
        beginRun();
        window = std::make_unique<TMainForm>(std::move(input));
        window->open();
        user.settle();
    }

    void logIn(const QString& name, const QString& password)
    {
        user.type("txtUserName", name);
        user.type("txtPassWord", password);
        user.press("Enter; Enter");
    }

    /// A command of the main window itself; false when it is closed to the user.
    bool command(const QString& action)
    {
        const bool ran = window->findAction(action)->trigger();
        user.settle();
        return ran;
    }

    QString label(const QString& name) const { return window->findChild<QLabel*>(name)->text(); }

    std::unique_ptr<TMainForm> window;
};
