#pragma once

class Filters;

/// The criteria of the receipt operations page, as conditions for the queries of `boxReceipts`. Only a year has a
/// tick box.
namespace boxReceipts {

void addMainFilters(Filters& filters);
/// Those that say which receipts the comparison measures against. Their names start with "Meyar".
void addReferenceFilters(Filters& filters);

} // namespace boxReceipts
