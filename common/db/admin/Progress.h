#pragma once

#include <QtGlobal>
#include <functional>

namespace db {

/// Told several times a second how far the current step of some long work is, so that a window can keep painting.
/// It must not use the database.
using Progress = std::function<void(int percent)>;

/// The percentage of a step whose length is not known.
inline constexpr int unknownProgress = -1;

inline void report(const Progress& progress, qint64 done, qint64 total)
{
    if (progress)
        progress(total > 0 ? int(done * 100 / total) : unknownProgress);
}

} // namespace db
