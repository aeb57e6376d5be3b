#include "courida/Unattended.h"

#include "core/ErrorLog.h"
#include "core/Failure.h"

#include <QLoggingCategory>

#include <iostream>

namespace courida {

void allowMissingDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Qt takes the first that works, so a display that is named but gone does no harm either.
    QByteArrayList platforms;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        platforms << "wayland";
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << "xcb";
    // cron mails whatever is written, and Qt's remarks about the missing desktop are no news.
    if (platforms.isEmpty())
        QLoggingCategory::setFilterRules("default.warning=false");
    qputenv("QT_QPA_PLATFORM", (platforms << "offscreen").join(';'));
}

bool LoggedPrompts::message(const QString& text, VRMsgType, VRMsgButton)
{
    std::cerr << text.toStdString() << std::endl;
    TLib::ErrorRecorder(Failure(text), "Courida");
    return false;
}

} // namespace courida
