#include "core/Paths.h"
#include "core/VRVar.h"
#include "core/Version.h"
#include "frame/screens/main/Programs.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"

namespace {

/// The installed program bears the name of the database, where it is not the one that is running.
QString installedVersion()
{
    const QString version = TLib::iGetFileVersion(programPath(DBName));
    return version.isEmpty() ? ProgramVersion : version;
}

/// Tells of the update that is known, and hands over to Renovo.
class TCheckUpdateForm : public Form {
public:
    TCheckUpdateForm() : Form("بروزرسانی نرم افزار")
    {
        auto& update = action(
            {.name = "UpdateButton", .caption = "شروع عملیات بروزرسانی", .icon = "view-refresh", .tone = Tone::Main},
            [this] {
                startProgram(shippedPath("Renovo"));
                accept();
                endProgram();
            });
        update.setEnabled(!UpdateVersion.isEmpty());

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
        const bool known = !UpdateVersion.isEmpty();
        installed.setValue(installedVersion());
        latest.setValue(known ? UpdateVersion : installed.text());
        released.setValue(known ? UpdateDate : "نامشخص");
        size.setValue(known ? Value(UpdateSize) : "نامشخص");
        comment.setValue(known ? UpdateCmnt : "نرم افزار شما کاملا بروز می باشد و نیازی به بروزرسانی ندارد");
    }

    ValueLabel installed{this, "CurrentVersion", "نسخه فعلی :"};
    ValueLabel latest{this, "UpdateVersion", "آخرین نسخه :"};
    ValueLabel released{this, "UpdateDate", "تاریخ انتشار :"};
    ValueLabel size{this, "UpdateSize", "حجم فایل :"};
    MemoField comment{this, "UpdateCmnt", "", {.lines = 4, .readOnly = true}};
};

const Screen<TCheckUpdateForm> registered("CheckUpdateForm", Line::Common, Opens::AsDialog);

} // namespace
