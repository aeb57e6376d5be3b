#include "courida/MainForm.h"

#include "core/Prompts.h"
#include "core/platform/Computer.h"
#include "courida/Greetings.h"

#include <QScreen>

namespace courida {

TMainForm::TMainForm(const Input& input) : Form("Courida"), input(input)
{
    const auto filter = [this](const QString& flag, const QString& caption) -> Field& {
        const Choices answers{{TakesPart::Yes, "بلی"}, {TakesPart::No, "خیر"}, {TakesPart::Either, "هردو"}};
        auto& combo = add<ComboField>(flag + "Combo", caption, answers, {.column = flag});
        combo.setValue(TakesPart::Either);
        combo.setEnabled(false);
        return combo;
    };

    using namespace ui;
    setContent(Column{
        Row{Icon("mail-send", 32), Grow(Text("در حال ارسال پیامک تبریک تولد", TextRole::Heading))},
        Group("", Fields(1, {filter("Cash", "قبوض موردی :"), filter("Eshterak", "مشترکین :"), filter("Gholak", "قلک :"),
                             filter("Order", "تاج گل :"), filter("Zebh", "ذبح :")})),
    });
    setDialogSize(360);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TMainForm::opened()
{
    setFixedSize(size());
    move(screen()->availableGeometry().center() - rect().center());
    trayIcon.setIcon(windowIcon());
    trayIcon.setVisible(QSystemTrayIcon::isSystemTrayAvailable());
    if (attempt(ConnectDatabase))
        QTimer::singleShot(input.beforeRun, this, &TMainForm::Timer1Timer);
    else
        QTimer::singleShot(0, this, &QWidget::close);
}

bool TMainForm::attempt(const ui::Handler& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        failed = true;
        showError(error.what());
    }
    return !failed;
}

void TMainForm::Timer1Timer()
{
    bool greeted = false;
    attempt([&] { greeted = TLib::CheckInternetConnection() && SendBirthdaySms(); });
    QTimer::singleShot(input.pause * (greeted ? 2 : 1), this, &QWidget::close);
}

bool TMainForm::SendBirthdaySms()
{
    const BirthdayFilters filters = readBirthdayFilters();
    for (Field* combo : fields())
        combo->setValue(filters[combo->column()]);

    const std::optional<Greetings> greetings = greetTodaysDonors(filters);
    if (greetings) {
        trayIcon.setToolTip(greetings->summary().join('\n'));
        trayIcon.showMessage("Corvath", trayIcon.toolTip(), QSystemTrayIcon::NoIcon, 10'000);
    }
    return greetings.has_value();
}

} // namespace courida
