#pragma once

#include "basewright/MainForm.h"
#include "support/ui/UiTest.h"

/// Works Basewright's window on the test's database.
class BasewrightTest : public UiTest {
protected:
    using Page = basewright::TMainForm::Page;

    Form& start()
    {
        Form& window = user.open<basewright::TMainForm>();
        user.trigger("SQLServerConnectBtn");
        return window;
    }

    Form& connectAndTurnTo(Page page)
    {
        Form& window = start();
        user.trigger("DBConnectBtn");
        user.turnTo(page);
        return window;
    }

    bool isConnected() const { return user.widget<QTabWidget>("Tabs").isTabVisible(Page::Tools); }
    QString lastMessage() { return (QStringList("") + prompts.take()).last(); }
};
