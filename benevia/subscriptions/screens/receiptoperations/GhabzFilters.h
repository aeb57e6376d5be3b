#pragma once

class Filters;

/// The criteria of the receipt operations page, as conditions for the queries of `ghabz`.
namespace ghabz {

void addMainFilters(Filters& filters);
/// The fewer ones of the set that the main one is compared with.
void addComparedFilters(Filters& filters);

} // namespace ghabz
