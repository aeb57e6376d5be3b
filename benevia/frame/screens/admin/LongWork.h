#pragma once

#include "db/admin/Progress.h"
#include "ui/Overlays.h"

/// Runs work on the database as a whole behind the please-wait window, and answers what the work answers.
template <class Work>
auto withProgress(Work&& work)
{
    TPleasewaitForm wait;
    return work(db::Progress([&](int percent) { wait.setProgress(std::max(percent, 0), 100); }));
}
