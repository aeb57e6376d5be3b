#pragma once

#include "db/PlanGuard.h"

/// The plan guard of the tests: a statement that the program's code runs, and not a test's own look at the data,
/// fails the running test if no index serves it on a growing table.
class PlanWatch {
public:
    PlanWatch();

private:
    db::plans::Guard guard;
};

/// Whether the code that called the database layer is the program's, and not a test's: in the build of the tests
/// each folder of the program is a library of its own.
bool isTheProgramAsking();
