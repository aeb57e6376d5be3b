#include "frame/screens/main/MainMenuBar.h"

#include "core/Failure.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/platform/Computer.h"
#include "frame/screens/main/MenuTable.h"
#include "frame/screens/main/Programs.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QFile>
#include <QMenuBar>

namespace {

void open(const MenuEntry& entry)
{
    if (entry.opens == Opens::AsPage)
        TLib::Show(entry.screen);
    else if (entry.followUp.isEmpty())
        TLib::ShowDialog(entry.screen);
    else if (const auto saved = TLib::AskDialog<Id>(entry.screen))
        TLib::ShowDialog(entry.followUp, *saved);
}

QString requiredSetting(const ini::Key& key)
{
    const QString value = ini::read(key);
    if (value.isEmpty())
        throw Refusal(QString("این مورد در Setting.ini تعیین نشده است (بخش %1، کلید %2).").arg(key.section, key.name));
    return value;
}

ui::Handler browse(const ini::Key& address)
{
    return [&address] {
        const QString url = requiredSetting(address);
        if (!TLib::BrowseURL(url))
            throw Failure("این نشانی باز نشد:\n" + url);
    };
}

void startRemoteSupport()
{
    const QString usual = programPath("Tools/AnyDesk");
    const bool useUsual = ini::read(ini::RemoteProgram).isEmpty() && QFile::exists(usual);
    startProgram(useUsual ? usual : programPath(requiredSetting(ini::RemoteProgram)));
}

ui::Handler showDialog(const QString& screen)
{
    return [screen] { TLib::ShowDialog(screen); };
}

/// The first word that the names of a screen and its action contain decides, so that like screens look alike in every
/// menu.
QString iconOf(const QString& names)
{
    static constexpr std::pair<const char*, const char*> icons[] = {
        {"Search", "edit-find"},         {"Operation", "view-filter"}, {"MamorAcc", "view-financial-account"},
        {"Setting", "configure"},        {"Security", "group"},        {"BackUp", "backup"},
        {"Report", "office-chart-bar"},  {"Create", "document-new"},   {"Doc", "document-open-folder"},
        {"Details", "document-preview"}, {"Street", "map-globe"},
    };
    const auto found = std::ranges::find_if(icons, [&](const auto& icon) { return names.contains(icon.first); });
    return found == std::end(icons) ? "table" : found->second;
}

QAction* declare(Form& window, const MenuEntry& entry, const QString& menuTitle)
{
    Action& action =
        window.action({.name = entry.action, .caption = entry.caption, .keys = entry.keys, .group = menuTitle},
                      [entry] { open(entry); });
    QAction* item = action.menuEntry();
    if (!entry.menuText.isEmpty())
        item->setText(entry.menuText);
    if (item->icon().isNull())
        item->setIcon(theme::icon(iconOf(entry.screen + entry.action)));
    return item;
}

QMenu* addBusinessMenu(QMenuBar& bar, Form& window, const TopMenu& top)
{
    QMenu* menu = bar.addMenu(top.title);
    if (!top.baseData.empty()) {
        QMenu* baseData = menu->addMenu(theme::icon("configure"), "اطلاعات پایه");
        for (const MenuEntry& entry : top.baseData)
            baseData->addAction(declare(window, entry, top.title));
        menu->addSeparator();
    }
    for (const MenuEntry& entry : top.entries)
        menu->addAction(declare(window, entry, top.title));
    return menu;
}

} // namespace

QMenuBar* newMainMenuBar(Form& window)
{
    auto* bar = new QMenuBar;
    bar->setObjectName("MainTopMenu");
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QMenu* facilities = nullptr;
    for (const TopMenu& top : businessMenus())
        facilities = addBusinessMenu(*bar, window, top);

    const auto forEverybody = [&](const QString& name, const QString& caption, const QString& icon, ui::Handler run) {
        return window.action({.name = name, .caption = caption, .icon = icon, .secured = false}, std::move(run))
            .menuEntry();
    };
    facilities->addSeparator();
    facilities->addActions({
        forEverybody("aRemote", "پشتیبانی از راه دور", "computer", startRemoteSupport),
        forEverybody("ACheckUpdate", "بروزرسانی نرم افزار", "view-refresh", showDialog("CheckUpdateForm")),
    });
    bar->addMenu("راهنما")->addActions({
        forEverybody("AHelp", "راهنمای نرم افزار", "help-contents", browse(ini::HelpAddress)),
        forEverybody("AMySite", "پورتال مشتریان", "user-identity", browse(ini::PortalAddress)),
        forEverybody("WebSite", "وب سایت ولمورا", "globe", browse(ini::WebSiteAddress)),
        forEverybody("AHistory", "تاریخچه تغییرات", "view-history", showDialog("HistoryForm")),
        forEverybody("About", "درباره ولمورا", "help-about", showDialog("AboutForm")),
        forEverybody("AboutSoftware", "درباره نرم افزار", "love", showDialog("AboutSoftwareForm")),
    });
    bar->addAction(forEverybody("ExitAction", "خروج", {}, [&window] { window.close(); }));
    return bar;
}
