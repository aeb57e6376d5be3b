#pragma once

#include "report/Report.h"

namespace report {

/// By dataset, the fields that a template can print: those of the report's data, those that the template lists, and
/// those that it already uses.
QMap<QString, QStringList> knownFields(const Report& report);

/// The report with made-up rows for every dataset that has none, so that it can be previewed.
Report withSampleRows(Report report);

} // namespace report
