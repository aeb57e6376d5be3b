#include "frame/screens/main/Splash.h"

#include "core/VRVar.h"
#include "db/admin/Startup.h"
#include "frame/screens/Emblem.h"

#include <QLayout>
#include <QProgressBar>
#include <QTimer>

namespace {

struct Step {
    int percent;
    const char* text = nullptr; ///< Without one, that of the step before stays.
    void (*work)() = nullptr;
};

constexpr Step steps[] = {
    {10, "بررسي صحت داده ها", db::prepareInstallation},
    {30},
    {53, "اتصال به پايگاه داده", db::openDatabase},
    {65},
    {80},
    {90, "آماده سازي نهايي"},
    {100},
};

} // namespace

TSplashForm::TSplashForm(std::chrono::milliseconds pause)
    : Form(programTitle), pause(pause),
      status(centredLabel("ProgressLable", "در حال آماده سازی", ui::TextRole::Caption)), bar(new QProgressBar)
{
    setObjectName("SplashForm");
    bar->setObjectName("RzProgressBar1");
    bar->setTextVisible(false);
    setDialogSize(520, 280);
    setContent(ui::Column{
        ui::Stretch(),
        emblem(programTitle),
        centredLabel("VerLabel", "نسخه " + ProgramVersion, ui::TextRole::Caption),
        ui::Stretch(),
        status,
        bar,
    });
    layout()->setContentsMargins(32, 24, 32, 24);
}

void TSplashForm::begin(std::size_t step)
{
    if (step == std::size(steps))
        return accept();
    if (steps[step].text)
        status->setText(steps[step].text);
    bar->setValue(steps[step].percent);
    QTimer::singleShot(pause, this, [this, step] { finish(step); });
}

void TSplashForm::finish(std::size_t step)
{
    if (!steps[step].work || ui::guarded(steps[step].work))
        begin(step + 1);
    else
        close();
}
