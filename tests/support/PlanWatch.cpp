#include "support/PlanWatch.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <gtest/gtest.h>

namespace {

QString objectOf(void* address)
{
    Dl_info found;
    return dladdr(address, &found) && found.dli_fname ? QFileInfo(found.dli_fname).fileName() : QString();
}

/// The libraries of the tests, their sample data and the test programs themselves.
bool isTestCode(const QString& object)
{
    return !object.startsWith("libbenevia_") || object.startsWith("libbenevia_test_") || object == "libbenevia_demo.so";
}

} // namespace

bool isTheProgramAsking()
{
    void* frames[128];
    const int depth = backtrace(frames, std::size(frames));
    bool withinTheDatabaseLayer = false;
    for (int frame = 0; frame < depth; ++frame) {
        const QString object = objectOf(frames[frame]);
        if (object == "libbenevia_db.so") {
            withinTheDatabaseLayer = true;
        } else if (withinTheDatabaseLayer && !object.startsWith("libstdc++")) {
            return !isTestCode(object);
        }
    }
    return false;
}

PlanWatch::PlanWatch()
    : guard(isTheProgramAsking, [](const db::plans::Fault& fault) { ADD_FAILURE() << fault.message().toStdString(); })
{
}
