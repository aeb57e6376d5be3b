#include "renovo/Journal.h"

#include "core/ErrorLog.h"

bool renovo::Journal::attempt(const QString& failure, const std::function<void()>& step) const
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error, "Renovo");
        add(failure);
        add(error.what());
        return false;
    }
}
