#pragma once

#include "support/Fixtures.h"
#include "support/ui/ReportTray.h"
#include "support/ui/UiDriver.h"

/// For a test of screens, on a new database. Besides on a database error, it fails when a programming error, such
/// as asking a row for a column that it lacks, has escaped from an action or a hook.
class UiTest : public DatabaseTest {
protected:
    ~UiTest() override
    {
        EXPECT_THAT(installation.errorLog().toStdString(), testing::Not(testing::HasSubstr("Exception---")));
    }

    ReportTray reports;
    UiDriver user;
};
