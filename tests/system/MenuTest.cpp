#include "demo/Demo.h"
#include "frame/Office.h"
#include "frame/screens/main/MenuTable.h"

namespace {

class MainMenu : public OfficeTest {
protected:
    MainMenu()
    {
        demo::fill();
        db::execute("DELETE FROM YadAvari");
        start();
        logIn("admin", "admin");
    }

    /// The screen that the entry brings up, by its key if it has one.
    QString openedBy(const MenuEntry& entry)
    {
        QString dialog;
        if (entry.opens == Opens::AsDialog)
            user.onDialog(entry.screen, [&] {
                dialog = user.formName();
                user.form().dismiss();
            });
        if (entry.keys.isEmpty())
            command(entry.action);
        else
            user.press(entry.keys);
        return entry.opens == Opens::AsDialog ? dialog : user.formName();
    }
};

TEST_F(MainMenu, LeadsToAScreenFromEveryEntry)
{
    for (const TopMenu& menu : businessMenus()) {
        for (const auto& entries : {menu.baseData, menu.entries}) {
            for (const MenuEntry& entry : entries) {
                SCOPED_TRACE(entry.action.toStdString());
                const ScreenEntry* screen = Catalogue::find(entry.screen);
                ASSERT_TRUE(screen);
                EXPECT_EQ(screen->opens, entry.opens);
                EXPECT_EQ(openedBy(entry), entry.screen);
                EXPECT_EQ(prompts.take(), QStringList{});
            }
        }
    }
}

TEST_F(MainMenu, ShowsANewOneOffReceiptOnceItIsSaved)
{
    user.onDialog("CashEditForm", [&] {
        user.type("DonorIdEdit", "101");
        user.type("PriceEdit", "1234 ");
        user.choose("HesabCombo", 1);
        user.type("BabatCombo", "صدقه");
        user.onDialog("CashDetailsForm", [&] {
            EXPECT_EQ(user.text("Amount"), "1,234,000");
            user.press("Esc");
        });
        user.press("Ctrl+S");
    });
    user.press("Alt+W");
}

} // namespace
