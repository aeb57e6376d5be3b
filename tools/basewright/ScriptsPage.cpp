#include "basewright/ScriptsPage.h"

#include "basewright/Waiting.h"
#include "core/UpdateService.h"
#include "shared/ToolWindow.h"

namespace basewright {
namespace {

GridSpec listSpec()
{
    // The scripts run in the order shown, so that order is not the user's to change.
    return {.columns = {col::number("id", "id"), col::number("DBVer", "DBVer"), col::date("AppVer", "AppVer"),
                        col::date("Date", "Date"), col::text("Comment", "Comment"), tool::scriptColumn("SqlText")},
            .sortable = false,
            .name = "Scripts"};
}

} // namespace

ScriptsPage::ScriptsPage(Form& form)
    : form(form),
      appVersion(form.add<TextField>("AppVersionEdit", "ورژن نرم افزار :", {.width = 12, .readOnly = true})),
      dbVersion(form.add<NumberField>("DBVersionEdit", "ورژن پایگاه داده :", {.width = 6})),
      onlyNeeded(form.add<CheckField>("CheckBox1", "نمایش گزینه های مورد نیاز برای آپدیت")),
      anyAppVersion(form.add<CheckField>("AppVersionCheck", "عدم تطابق با ورژن نرم افزار")),
      list(new Grid(&form, listSpec()))
{
    onlyNeeded.setValue(true);
    anyAppVersion.setValue(true);
    onlyNeeded.onChange([this] { OpenUpdateTable(); });
    anyAppVersion.onChange([this] { AppVersionCheckClick(); });
    FieldSet{&appVersion, &dbVersion}.onChange([this] { DBVersionEditChange(); });
}

ui::Item ScriptsPage::layout()
{
    Action& runAll = form.action({"RunAllBtn", "Run All UpdateString", "", "media-seek-forward", Tone::Main},
                                 [this] { run(listed); });
    Action& runOne = form.action({"RunOneBtn", "Run UpdateString", "", "media-playback-start"},
                                 [this] { run({listed.at(list->current().index())}); });
    using namespace ui;
    return Column{Row{appVersion, dbVersion, onlyNeeded, anyAppVersion, Stretch()}, list,
                  Buttons{list->needsRow(runAll), list->needsRow(runOne)}};
}

void ScriptsPage::load()
{
    tool::attempt("", [this] { ReadVersions(); });
    OpenUpdateTable();
}

void ScriptsPage::ReadVersions()
{
    appVersion.setValue(updates::installedVersion());
    dbVersion.setValue(db::databaseVersion(db::connection()));
}

void ScriptsPage::OpenUpdateTable()
{
    listed.clear();
    tool::attempt("فهرست اسکریپت ها (Update/DB.sqlite) باز نشد.", [this] { listed = db::readScripts(); });
    if (onlyNeeded.isChecked())
        listed = db::pendingScripts(listed, dbVersion.number(),
                                    anyAppVersion.isChecked() ? std::nullopt : std::optional(appVersion.text()));

    db::Table rows({"id", "DBVer", "AppVer", "Date", "SqlText", "Comment"});
    for (const auto& [id, DBVer, AppVer, Date, SqlText, Comment] : listed)
        rows.append({id, DBVer, AppVer, Date, SqlText, Comment});
    list->setRows(rows);
}

void ScriptsPage::AppVersionCheckClick()
{
    appVersion.setReadOnly(anyAppVersion.isChecked());
    DBVersionEditChange();
}

void ScriptsPage::DBVersionEditChange()
{
    if (!dbVersion.isEmpty() && (!appVersion.isEmpty() || anyAppVersion.isChecked()))
        OpenUpdateTable();
}

void ScriptsPage::run(const db::UpdateScripts& scripts)
{
    tool::attempt("اسکریپت اجرا نشد", [&] {
        waitFor([&](const db::Progress& progress) {
            const qint64 count = std::ssize(scripts);
            for (qint64 done = 0; const db::UpdateScript& script : scripts) {
                db::applyScript(db::connection(), script,
                                [&](int percent) { db::report(progress, done * 100 + percent, count * 100); });
                ++done;
            }
        });
    });
    // Also after a failure, or the next press would run the scripts before the failed one a second time.
    load();
}

} // namespace basewright
