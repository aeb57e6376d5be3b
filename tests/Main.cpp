#include "support/PlanWatch.h"
#include "support/TestDatabase.h"
#include "support/TextWatch.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (application.arguments().contains("--engine=postgresql"))
        TestDatabase::engine = TestDatabase::Engine::PostgreSQL;
    const PlanWatch plans;
    const TextWatch texts;
    return RUN_ALL_TESTS();
}
