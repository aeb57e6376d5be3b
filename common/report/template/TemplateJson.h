#pragma once

#include "report/template/Template.h"

namespace report {

/// Reads the JSON of `docs/reports.md`. Throws `Failure`, saying what is wrong and where.
Template readTemplate(const QByteArray& json);

/// Writes every object at its place, one to a line, and nothing that has its default value.
QByteArray writeTemplate(const Template& layout);

} // namespace report
