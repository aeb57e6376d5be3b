#pragma once

#include <functional>

namespace report {

/// Told how many rows or pages are done out of how many.
using Progress = std::function<void(int done, int total)>;

} // namespace report
