#pragma once

#include "report/Workbook.h"

namespace report {

/// Asks for a file, writes the rows with `TLib::exportexcel` behind the please-wait window, and says that it has.
/// False when the user cancels. Throws `Failure` when the file cannot be written.
bool exportToExcel(const db::Table& rows);

inline constexpr auto workbookFilter = "Excel file (*.xlsx)";

} // namespace report
