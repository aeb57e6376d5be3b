#include "basewright/ScriptsPage.h"

#include "basewright/Waiting.h"
#include "core/Prompts.h"
#include "core/UpdateService.h"
#include "shared/ToolWindow.h"

#include <QLabel>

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
      listNote(ui::newLabel("", ui::TextRole::Hint)), list(new Grid(&form, listSpec()))
{
    listNote->setObjectName("ListNote");
    listNote->setWordWrap(true);
    listNote->hide();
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
    return Column{Row{appVersion, dbVersion, onlyNeeded, anyAppVersion, Stretch()}, listNote, list,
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
    const bool read =
        tool::attempt("فهرست اسکریپت ها (Update/DB.sqlite) باز نشد.", [this] { listed = db::readScripts(); });
    if (read)
        noteAnOlderList(listed);
    else
        listNote->hide();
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
    std::vector<qint64> applied;
    const bool done = tool::attempt("اسکریپت اجرا نشد", [&] {
        waitFor([&](const db::Progress& progress) { applied = db::applyScripts(db::connection(), scripts, progress); });
    });
    // Also after a failure, or the next press would run the scripts before the failed one a second time.
    load();
    if (done)
        tellWhatRan(applied);
}

void ScriptsPage::tellWhatRan(const std::vector<qint64>& applied)
{
    const QString reached = "پایگاه داده اکنون نسخه " + dbVersion.text() + " است.";
    if (applied.empty())
        return inform("اسکریپت های انتخاب شده خالی بودند و اجرا نشدند. " + reached);
    QStringList numbers;
    for (const qint64 number : applied)
        numbers << QString::number(number);
    inform((numbers.size() == 1 ? "اسکریپت شماره " : "اسکریپت های شماره ") + numbers.join("، ") + " اجرا شد و " +
           reached);
}

/// Benevia sends the office here when its database lacks scripts. A list that ends before the database or the
/// programs came with other programs, and has nothing to run.
void ScriptsPage::noteAnOlderList(const db::UpdateScripts& all)
{
    const qint64 last = all.empty() ? 0 : all.back().DBVer, database = dbVersion.number(),
                 programs = db::schemaVersion();
    const QString has = QString("فهرست اسکریپت ها (Update/DB.sqlite) تنها تا نسخه %1 را دارد").arg(last);
    QString note;
    if (last < programs)
        note = has + QString(" و این نرم افزار نسخه %1 را می خواهد: فهرست از نرم افزاری قدیمی تر است. فایل "
                             "update/DB.sqlite بسته بروزرسانی همین نسخه (در پوشه download) را در پوشه Update "
                             "بگذارید و این صفحه را دوباره باز کنید.")
                         .arg(programs);
    else if (last < database)
        note = has + QString(" و پایگاه داده نسخه %1 است: پایگاه داده را نرم افزاری جدیدتر بروز کرده است. نرم افزار "
                             "جدیدتر را با برنامه Renovo نصب کنید.")
                         .arg(database);
    listNote->setText(note);
    listNote->setVisible(!note.isEmpty());
}

} // namespace basewright
