#pragma once

#include <QString>

/// In place of the jobs: the update of the large charity from release 1.0.0.0.
void registerUpdateRun(int donors, const QString& originals, const QString& engine);
