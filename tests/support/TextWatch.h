#pragma once

#include "db/TextGuard.h"

/// The guard of the tests that the program prepares each statement under one text: a shape that the program's code
/// prepares under too many texts in one test fails it.
class TextWatch {
public:
    TextWatch();

private:
    db::texts::Guard guard;
};
