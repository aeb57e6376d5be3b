#pragma once

#include <QDateTime>
#include <optional>

/// The only source of the time of day.
namespace Clock {

QDateTime now();

/// Stops the clock at `moment`, or lets it run again.
void fix(std::optional<QDateTime> moment);

} // namespace Clock
