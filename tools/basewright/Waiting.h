#pragma once

#include "db/admin/Progress.h"
#include "ui/Overlays.h"

namespace basewright {

/// Runs long work behind the please-wait window, which shows its progress.
inline void waitFor(const std::function<void(const db::Progress&)>& work)
{
    TPleasewaitForm waiting;
    work([&](int percent) { waiting.setProgress(qMax(percent, 0), 100); });
}

} // namespace basewright
