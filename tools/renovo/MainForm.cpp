#include "renovo/MainForm.h"

#include "core/Prompts.h"
#include "renovo/UpdateRun.h"
#include "shared/ToolWindow.h"
#include "ui/Overlays.h"
#include "ui/Tabs.h"

#include <QProgressBar>
#include <QScopedValueRollback>

namespace renovo {
namespace {

constexpr auto description =
    "این برنامه نسخه های تازه نرم افزار را از سرویس بروزرسانی می گیرد، امضای آن ها را بررسی می کند و پس از "
    "پشتیبان گیری، برنامه ها و پایگاه داده را بروز می کند. پیش از بروزرسانی، نرم افزار را در همه رایانه ها ببندید.";

GridColumns updateColumns()
{
    return {col::date("update_vesion", "نسخه بروزرسانی"), col::date("update_date", "تاریخ بروزرسانی"),
            col::text("update_note", "شرح بروزرسانی"), col::text("file_name", "نام فایل بروزرسانی"),
            col::number("file_size", "حجم به کیلوبایت")};
}

} // namespace

TMainForm::TMainForm()
    : Form(tool::captionOf("Renovo")),
      UpdateMemo(add<MemoField>("UpdateMemo", "", {.lines = MemoField::growing, .readOnly = true})),
      ActionProgress(new QProgressBar), available(new Grid(this, {.columns = updateColumns()})),
      updateButton(action({.name = "updateButton", .caption = "بروزرسانی", .icon = "download", .tone = Tone::Main},
                          [this] { updateButtonClick(); })),
      refreshButton(action({.name = "refreshButton", .caption = "Refresh", .icon = "view-refresh"},
                           [this] { refreshButtonClick(); }))
{
    ActionProgress->setObjectName("ActionProgress");
    ActionProgress->setValue(0);
    ActionProgress->setTextVisible(false);
    updateButton.enabledWhen([this] { return !running; });
    refreshButton.enabledWhen([this] { return !running; });

    using namespace ui;
    setContent((new Tabs(this))
                   ->add({{"بروزرسانی اتوماتیک", Column{UpdateMemo, ActionProgress, Buttons{updateButton}}},
                          {"بروزرسانی های موجود", Column{available, Buttons{refreshButton}}},
                          {"درباره برنامه", tool::aboutPage("Renovo", "download", description)}}));
    setDialogSize(820, 560);
}

void TMainForm::opened()
{
    firstRun.callOnTimeout([this] { updateButton.trigger(); });
    firstRun.start(std::chrono::seconds(1));
}

void TMainForm::updateButtonClick()
{
    firstRun.stop();
    const QScopedValueRollback busy(running, true);
    refreshActions();

    const auto add = [this](const QString& line) {
        tool::appendLine(UpdateMemo, line);
        ui::keepPainting();
    };
    const auto showShare = [this](int percent) { ActionProgress->setValue(percent); };
    UpdateRun({add, showShare, ui::keepPainting, showShare}, [this](const auto& list) { showList(list); }).run();
}

void TMainForm::refreshButtonClick()
{
    const QScopedValueRollback busy(running, true);
    if (tool::attempt(listNotReceived, [this] { showList(updates::list()); }))
        inform(listReceived);
}

void TMainForm::showList(const QList<updates::Update>& list)
{
    db::Table rows({"update_vesion", "update_date", "update_note", "file_name", "file_size"});
    for (const updates::Update& update : list)
        rows.append({update.update_vesion, update.update_date, update.update_note, update.file_name, update.file_size});
    available->setRows(rows);
}

} // namespace renovo
