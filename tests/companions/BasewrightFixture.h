#pragma once

#include "basewright/MainForm.h"
#include "support/ui/UiTest.h"

#include <QScopeGuard>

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

    /// However the test ends, it leaves the test server without that database, which it made there.
    static auto dropsAtTheEnd(const QString& database)
    {
        return qScopeGuard([database] {
            db::use(nullptr);
            TestDatabase::drop(database);
        });
    }

    bool isConnected() const { return user.widget<QTabWidget>("Tabs").isTabVisible(Page::Tools); }
    QString lastMessage() { return (QStringList("") + prompts.take()).last(); }
};
