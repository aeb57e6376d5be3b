#include "basewright/MainForm.h"

#include "basewright/SqlPage.h"
#include "basewright/ToolsPage.h"
#include "db/admin/Startup.h"
#include "shared/ToolWindow.h"

namespace basewright {
namespace {

constexpr auto description = "ابزار مدیر سیستم برای پایگاه داده: تنظیم اتصال، ساخت و جابجایی پایگاه داده، پشتیبان گیری "
                             "و برگرداندن پشتیبان، اجرای اسکریپت های بروزرسانی و دیدن جدول ها.";

} // namespace

TMainForm::TMainForm()
    : Form(tool::captionOf("Basewright")), pages(new Tabs(this)),
      connection(*this, [this](bool connected) { showPages(connected); }), scripts(*this), browser(*this)
{
    setMapsLetters(false);
    const auto showData = [this] {
        browser.FillTablesTree(); // a script may have made tables meanwhile
        browser.unlock();
    };
    pages->add({{"Connect", connection.layout()},
                {"Tools", toolsPage(*this, connection.attachAction(), connection.detachAction())},
                {"DB Update", scripts.layout(), [this] { scripts.load(); }},
                {"Run SQL Query", sqlPage(*this)},
                {"show Data", browser.layout(), showData},
                {"About", tool::aboutPage("Basewright", "configure", description)}});
    setContent(
        ui::Column{pages, ui::Buttons{action({"btnClose", "خروج", "", "application-exit"}, [this] { close(); })}});
    setDialogSize(1120, 680);
    showPages(false);
}

void TMainForm::opened()
{
    ui::guarded(db::settleFolders);
    ui::guarded(protectDataPassword);
    connection.load();
}

void TMainForm::showPages(bool connected)
{
    for (const Page page : {Tools, DBUpdate, RunSqlQuery, ShowData})
        pages->setTabVisible(page, connected);
    if (!connected)
        browser.clear();
}

} // namespace basewright
