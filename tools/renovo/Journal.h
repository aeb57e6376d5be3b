#pragma once

#include <QString>

#include <functional>

namespace renovo {

/// Where a run tells what it does.
struct Journal {
    std::function<void(const QString& line)> add;
    /// The share of a download that has arrived.
    std::function<void(int percent)> downloaded = [](int) {};
    /// Called often during long work, so that a window can keep painting.
    std::function<void()> busy = [] {};
    /// The share of the statements of the running script that have run.
    std::function<void(int percent)> scriptRan = [](int) {};

    /// Runs one step. What it throws becomes two lines, `failure` and the reason, and the answer false.
    bool attempt(const QString& failure, const std::function<void()>& step) const;
};

} // namespace renovo
