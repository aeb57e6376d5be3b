#include "frame/screens/main/MainWindow.h"

#include "core/ErrorLog.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "core/Version.h"
#include "db/Database.h"
#include "frame/records/Backups.h"
#include "frame/records/Users.h"
#include "frame/screens/Emblem.h"
#include "frame/screens/MainMenu.h"
#include "frame/screens/admin/LongWork.h"
#include "frame/screens/main/MainMenuBar.h"
#include "frame/screens/users/Login.h"
#include "frame/screens/users/Password.h"
#include "ui/Messages.h"
#include "ui/PageArea.h"
#include "ui/Reconnection.h"
#include "ui/Screens.h"
#include "ui/Security.h"
#include "ui/Theme.h"

#include <QtWidgets>

using namespace std::chrono_literals;

namespace {

const Screen<TMainForm> registered("MainForm", Line::Frame, Opens::AsDialog);

constexpr int portraitPixels = 28;

QLabel* pane(const QString& name, const QString& text = {}, ui::TextRole role = ui::TextRole::Caption)
{
    QLabel* label = ui::newLabel(text, role);
    label->setObjectName(name);
    return label;
}

QLabel* newClock()
{
    QLabel* clock = pane("Clock", currentTimeText());
    auto* ticking = new QTimer(clock);
    ticking->callOnTimeout(clock, [clock] { clock->setText(currentTimeText()); });
    ticking->start(1s);
    return clock;
}

QWidget* strip(const char* role, int height, const ui::Items& items)
{
    QWidget* line = ui::Toolbar(items).widget();
    line->setProperty("role", role);
    line->setFixedHeight(height);
    line->layout()->setContentsMargins(theme::margin, 0, theme::margin, 0);
    line->layout()->setSpacing(theme::gap);
    return line;
}

/// The picture cut to a circle, or a figure when there is none.
QPixmap roundPortrait(const QByteArray& picture)
{
    const QImage image = QImage::fromData(picture);
    if (image.isNull())
        return theme::icon("im-user", theme::surface).pixmap(portraitPixels - theme::gap);
    QPixmap round(portraitPixels, portraitPixels);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image.scaled(round.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    painter.drawEllipse(round.rect());
    return round;
}

QString branchText()
{
    const QString name = db::find("Branch", "BranchId", CurrentBranchId).text("BranchName");
    return "شعبه : شماره " + QString::number(CurrentBranchId) + (name.isEmpty() ? " - شعبه تعریف نشده" : " - " + name);
}

void backUpOnClose()
{
    try {
        withProgress(backups::makeOnClose);
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error);
        return showError("پشتيبان گيري انجام نشد !!!");
    }
    inform("پشتيبان گيري با موفقيت انجام شد !!!");
}

} // namespace

TMainForm::TMainForm(Input input)
    : Form("Benevia Managment System - Ver." + ProgramVersion + " - " + TLib::getDateBuild()),
      sendUnsent(std::move(input.sendUnsent)), pages(new PageArea(this)), portrait(pane("UserPicture")),
      userName(pane("UserLable", {}, ui::TextRole::Value)), groupName(pane("Label3")),
      activeUser(pane("RzStatusPane2")), branch(pane("BranchStatus"))
{
    smsTimer.setObjectName("Timer1");
    smsTimer.setInterval(120s);
    smsTimer.callOnTimeout(this, [this] { sendQueuedSms(); });
    sendsSms.editor()->setFocusPolicy(Qt::NoFocus);
    sendsSms.onChange([this] { sendsSms.isChecked() ? smsTimer.start() : smsTimer.stop(); });

    const ui::Column whole{newMainMenuBar(*this), newBanner(), pages, newStatusBar()};
    whole.body->layout()->setSpacing(0);
    setContent(whole, false);
    setDialogSize(theme::dialogRoom.width(), theme::dialogRoom.height());
    ui::reactToSession({.changed = [this] { showUser(); }, .removed = [this] { logOut(); }});
}

TMainForm::~TMainForm()
{
    ui::reactToSession({});
}

QWidget* TMainForm::newBanner()
{
    QLabel* title = pane("PageTitle", {}, ui::TextRole::Heading);
    pages->onChange([this, title] {
        const Form* page = pages->CurrentPageForm();
        title->setText(page ? page->caption() : "فرم اصلی");
    });

    const auto forUser = [this](const QString& name, const QString& caption, const QString& icon, ui::Handler run) {
        auto& command = action({.name = name, .caption = caption, .secured = false}, std::move(run));
        QAbstractButton* button = command.enabledWhen([] { return CurrentUserId != 0; }).newButton(Action::Look::Tool);
        button->setIcon(theme::icon(icon, theme::surface));
        return button;
    };
    return strip("banner", 38,
                 {
                     title,
                     ui::Stretch(),
                     portrait,
                     userName,
                     groupName,
                     ui::Separator(),
                     forUser("RzToolButton24", "تغيير كلمه عبور", "lock",
                             [] { TLib::ShowDialog<TPasswordForm>({CurrentUserId}); }),
                     forUser("RzToolButton1", ui::ReconnectCaption, "view-refresh", ui::reconnect),
                     forUser("RzToolButton23", "خروج كاربرفعال", "system-switch-user", [this] { logOut(); }),
                 });
}

QWidget* TMainForm::newStatusBar()
{
    auto& update = action({.name = "UpdateLabel",
                           .caption = "نسخه جدید",
                           .icon = "view-refresh",
                           .hint = "نسخه جدیدی آماده است. برای دیدن جزئیات کلیک کنید.",
                           .secured = false},
                          [] { TLib::ShowDialog("CheckUpdateForm"); });
    update.setVisible(false);
    pages->onChange([&update] { update.setVisible(!UpdateVersion.isEmpty()); });
    QLabel* software = pane("SoftwareLabel", programTitle + ("  - نسخه " + ProgramVersion));
    software->setMinimumWidth(1); // the first to give way in a narrow window

    return strip("statusbar", 26,
                 {activeUser, ui::Separator(), branch, ui::Separator(),
                  pane("RzStatusPane1", " امروز : " + TodayLongText), newClock(), ui::Separator(), sendsSms,
                  ui::Stretch(), update, software});
}

void TMainForm::opened()
{
    ui::guarded([this] { branch->setText(branchText()); });
    if (CurrentUserId == 0)
        return logOut();
    showUser();
    TLib::Show<TMainMenuForm>();
}

void TMainForm::showUser()
{
    const bool somebody = CurrentUserId != 0;
    userName->setText(somebody ? UserFullName : "كاربري وارد نشده است");
    groupName->setText(somebody ? CurrentGroupName : "نامشخص");
    activeUser->setText(somebody ? "کاربر فعال : " + UserFullName : "کاربری وارد نشده است");
    TLib::SecureMenu(*this, CurrentGroupUserId);
    ui::guarded([&] { portrait->setPixmap(roundPortrait(somebody ? users::pictureOf(CurrentUserId) : QByteArray())); });
}

void TMainForm::welcome()
{
    showUser();
    AfterLogin::runAll();
    TLib::Show<TMainMenuForm>();
}

void TMainForm::logOut()
{
    clearCurrentUser();
    showUser();
    TLib::Show<TLoginForm>({[this] { welcome(); }});
}

void TMainForm::sendQueuedSms()
{
    // Long work lets timers fire while it has the database in hand.
    if (ui::isKeepingPainted() || !sendUnsent)
        return;
    smsTimer.stop();
    if (sendUnsent() && sendsSms.isChecked())
        smsTimer.start();
}

bool TMainForm::mayClose()
{
    // Its close button, pressed while long work keeps the window painting, would break into that work.
    if (ui::isKeepingPainted())
        return false;
    if (!backups::isOfferedOnClose())
        return true;
    const auto wanted = ui::askYesNoCancel("آیا مایلید هنگام بستن نرم افزار از اطلاعات پشتیبان گیری شود؟");
    if (wanted == true)
        backUpOnClose();
    return wanted.has_value();
}
