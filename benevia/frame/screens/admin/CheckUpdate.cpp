#include "core/Paths.h"
#include "core/Text.h"
#include "core/UpdateService.h"
#include "core/VRVar.h"
#include "frame/screens/main/Programs.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"
#include "ui/Overlays.h"

namespace {

/// False, with the reason shown, when the update service does not answer.
bool askService()
{
    return ui::guarded([] {
        const TPleasewaitForm wait;
        updates::askForNewest();
    });
}

/// Tells of the update that is known, and hands over to Renovo.
class TCheckUpdateForm : public Form {
public:
    TCheckUpdateForm() : Form("بروزرسانی نرم افزار")
    {
        setDialogSize(520);
        setContent(ui::Column{
            ui::Group("", ui::Fields(2, {installed, latest, released, size})),
            comment,
            ui::Buttons{update, returnAction()},
        });
    }

private:
    void opened() override
    {
        const QString version = updates::installedVersion();
        installed.setValue(version.isEmpty() ? ProgramVersion : version);
        for (ValueLabel* field : {&latest, &released, &size})
            field->setValue("نامشخص");

        const bool answered = askService();
        update.setEnabled(!UpdateVersion.isEmpty());
        if (!UpdateVersion.isEmpty()) {
            latest.setValue(UpdateVersion);
            released.setValue(UpdateDate);
            size.setValue(TLib::StringToPrice(UpdateSize) + " KB");
            comment.setValue(UpdateCmnt);
        } else if (answered) {
            latest.setValue(installed.text());
            comment.setValue("نرم افزار شما کاملا بروز می باشد و نیازی به بروزرسانی ندارد");
        }
    }

    void handOver()
    {
        startProgram(shippedPath("Renovo"));
        accept();
        endProgram();
    }

    Action& update =
        action({.name = "UpdateButton", .caption = "شروع عملیات بروزرسانی", .icon = "view-refresh", .tone = Tone::Main},
               [this] { handOver(); });
    ValueLabel installed{this, "CurrentVersion", "نسخه فعلی :"};
    ValueLabel latest{this, "UpdateVersion", "آخرین نسخه :"};
    ValueLabel released{this, "UpdateDate", "تاریخ انتشار :"};
    ValueLabel size{this, "UpdateSize", "حجم فایل :"};
    MemoField comment{this, "UpdateCmnt", "", {.lines = 4, .readOnly = true}};
};

const Screen<TCheckUpdateForm> registered("CheckUpdateForm", Line::Common, Opens::AsDialog);

} // namespace
