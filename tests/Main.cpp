#include "support/PlanWatch.h"
#include "support/TestDatabase.h"
#include "support/TextWatch.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // What the programs write must be their owner's alone whatever the umask. With none, a file or folder that is made
    // elsewhere than in core/Files is open to all, and the test that made it fails (`Installation`). The programs that
    // the tests start inherit it.
    umask(0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (application.arguments().contains("--engine=postgresql"))
        TestDatabase::engine = TestDatabase::Engine::PostgreSQL;
    const PlanWatch plans;
    const TextWatch texts;
    return RUN_ALL_TESTS();
}
