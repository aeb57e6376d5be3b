#include "basewright/ConnectPage.h"

#include "basewright/Waiting.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/SettingIni.h"
#include "shared/ToolWindow.h"

#include <QFileInfo>

namespace basewright {
namespace {

constexpr auto defaultsNote =
    "گزینه بازگشت به مقادیر پیش فرض مربوط به زمانی است که به هر دلیل ویندوز سیستم را دوباره نصب کرده اید و پس از نصب مجدد نرم افزار هنوز در اجرای نرم افزار مشکل دارید. ";

} // namespace

ConnectPage::ConnectPage(Form& form, std::function<void(bool)> stateChanged)
    : form(form), stateChanged(std::move(stateChanged)), fields(form),
      log(form.add<MemoField>("ConnectionLog", "", {.lines = MemoField::growing, .readOnly = true})),
      connectServer(form.action({"SQLServerConnectBtn", "اتصال به سرور", "", "network-connect", Tone::Main},
                                [this] { SQLServerConnectBtnClick(); })),
      connectDatabase(form.action({"DBConnectBtn", "اتصال به پایگاه داده", "", "network-connect", Tone::Main},
                                  [this] { DBConnectBtnClick(); })),
      create(form.action({"DBCreateBtn", "ساخت پایگاه داده", "", "list-add"}, [this] { DBCreateBtnClick(); })),
      attach(form.action({"AttachdbBtn", "Attach DB", "", "document-import"}, [this] { AttachdbBtnClick(); })),
      detach(form.action({"DetachdbBtn", "Detach DB", "", "document-export", Tone::Danger},
                         [this] { DetachdbBtnClick(); })),
      defaults(
          form.action({"DefualtButton", "بازگشت به مقادیر پیش فرض", "", "edit-undo"}, [this] { DefualtButtonClick(); }))
{
    for (Action* action : {&connectDatabase, &create, &detach})
        action->setEnabled(false);
    const auto nameEngine = [this] { connectServer.setCaption("اتصال به " + fields.engineName()); };
    fields.onEngineChange(nameEngine);
    nameEngine();
}

ui::Item ConnectPage::layout()
{
    using namespace ui;
    // Attach stands here as well, since the page "Tools" appears only once there is nothing left to attach.
    return Column{
        Row{Grow(fields.serverGroup(connectServer), 2),
            Grow(fields.databaseGroup({connectDatabase, create, attach}), 3)},
        fields.foldersGroup(),
        Row{defaults, Grow(Text(defaultsNote, TextRole::Hint))},
        Text("Connection Log", TextRole::Heading),
        log,
    };
}

void ConnectPage::SQLServerConnectBtnClick()
{
    const QString engine = fields.engineName();
    onServer = attemptLogged("امکان اتصال به " + engine + " وجود ندارد", [this, &engine] {
        const auto [version, level, edition] = administration()->serverInfo();
        fields.saveServer();
        tool::appendLine(log, QStringList{"اتصال به " + engine + " با موفقیت انجام شد", "ProductVersion: " + version,
                                          "Product Level: " + level, "Product Edition: " + edition}
                                  .join('\n'));
    });
    UpdateControlStates();
    if (onServer) {
        connectDatabase.setEnabled(true);
        create.setEnabled(true);
    }
}

void ConnectPage::DBConnectBtnClick()
{
    if (DatabaseExists())
        ConnectDatabase();
    else if (attachFile())
        tool::appendLine(log, "فایل پایگاه داده attach شد. برای اتصال، دکمه را دوباره بزنید.");
    UpdateControlStates();
}

void ConnectPage::DBCreateBtnClick()
{
    if (!tool::attempt("!!! ساخت پایگاه داده انجام نشد", [this] { administration()->create(); }))
        return;
    create.setEnabled(false);
    inform("!!! پایگاه داده با موفقیت ساخته شد");
}

void ConnectPage::AttachdbBtnClick()
{
    if (attachFile())
        ConnectDatabase();
    UpdateControlStates();
}

void ConnectPage::DetachdbBtnClick()
{
    db::use(nullptr);
    const QString engine = fields.engineName();
    const bool detached = tool::attempt("در مرحله dettach خطايي رخ داد.", [this] {
        waitFor([this](const db::Progress& progress) { administration()->detach(progress); });
    });
    if (detached) {
        inform("دیتابیس با موفقیت از " + engine + " جدا شد");
        form.close();
        return;
    }
    if (std::exchange(connected, false))
        ConnectDatabase();
    UpdateControlStates();
}

bool ConnectPage::DatabaseExists() const
{
    bool exists = false;
    tool::attempt("", [&] { exists = administration()->exists(); });
    return exists;
}

/// Setting.ini is written only for a database that has answered.
void ConnectPage::ConnectDatabase()
{
    connected = tool::attempt("اتصال به پایگاه داده انجام نشد", [this] {
        auto connection = administration()->connect();
        fields.saveServer();
        fields.saveDatabase();
        ini::loadInstallation();
        db::use(std::move(connection));
        tool::appendLine(log, "اتصال به پایگاه داده با موفقیت انجام شد");
    });
    onServer |= connected;
}

bool ConnectPage::attachFile()
{
    if (!QFileInfo(fields.location().file).isFile()) {
        tool::appendLine(log, "فايلهاي بانك اطلاعاتي پيدا نشد.");
        return false;
    }
    return attemptLogged("در مرحله attach خطايي رخ داد.", [this] {
        waitFor([this](const db::Progress& progress) { administration()->attach(progress); });
    });
}

bool ConnectPage::attemptLogged(const QString& failure, const ui::Handler& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error, form.caption());
        tool::appendLine(log, failure + '\n' + error.what());
        return false;
    }
}

void ConnectPage::UpdateControlStates()
{
    const bool present = connected || (onServer && DatabaseExists());
    fields.enableServer(!onServer);
    fields.enableDatabase(!connected);
    fields.enableFolders(!connected);
    connectServer.setEnabled(!onServer);
    connectDatabase.setEnabled(!connected);
    defaults.setEnabled(!connected);
    attach.setEnabled(!present);
    detach.setEnabled(present);
    if (connected || (onServer && !present))
        create.setEnabled(!connected);
    stateChanged(connected);
}

} // namespace basewright
