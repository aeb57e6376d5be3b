#include "orders/screens/worklist/FlashMessage.h"

#include "core/Paths.h"
#include "core/platform/Computer.h"
#include "ui/Messages.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QApplication>

void FlashMessage(Form& page, const QString& text, Flash kind)
{
    const bool success = kind == Flash::Success;
    QWidget cover(&page);
    cover.setObjectName("FlashPanel");
    cover.setStyleSheet("background: " + (success ? theme::green : theme::red).name());
    cover.setGeometry(page.rect());
    cover.show();

    if (success && !playSound(programPath("Files/Voice/accept.wav")))
        QApplication::beep();

    TAMessageDlgForm box({text, success ? VRMsgType::Information : VRMsgType::Error});
    QTimer::singleShot(1000, &box, &QWidget::close);
    ui::runDialog(box);
}
