#include "ui/Handler.h"

#include "core/Errand.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/Prompts.h"
#include "ui/Reconnection.h"
#include "ui/Screens.h"

#include <QPointer>
#include <QScopedValueRollback>

namespace ui {
namespace {

int depth = 0;
QList<QPointer<QObject>> retired;

void report(const std::exception& error)
{
    const QWidget* window = frontWindow();
    const QString text = TLib::ErrorRecorder(error, window ? window->windowTitle() : QString());
    dynamic_cast<const Refusal*>(&error) ? warn(text) : showError(text);
}

void deleteRetired()
{
    if (isHandling())
        return;
    for (const auto& object : std::exchange(retired, {})) {
        if (object)
            object->deleteLater();
    }
}

} // namespace

bool guarded(const Handler& handler)
{
    bool succeeded = true;
    ++depth;
    {
        const Errand errand; // what the handler puts off comes after all that it tells
        try {
            handler();
        } catch (const std::exception& error) {
            succeeded = false;
            report(error);
        }
    }
    --depth;
    offerReconnection();
    deleteRetired();
    return succeeded;
}

bool isHandling()
{
    return depth > 0;
}

void retire(QObject* object)
{
    retired.append(object);
    deleteRetired();
}

void Hook::run()
{
    if (running || handlers.empty())
        return;
    const QScopedValueRollback once(running, true);
    guarded([this] {
        for (const Handler& handler : std::vector(handlers))
            handler();
    });
}

} // namespace ui
