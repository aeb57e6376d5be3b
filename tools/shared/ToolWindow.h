#pragma once

#include "ui/Form.h"
#include "ui/grid/GridColumn.h"

/// What the windows of Renovo, Basewright and Tablemend have in common.
namespace tool {

/// Shows a program's window in the middle of the display until it is closed, and returns the exit code.
int run(Form& window);

/// A version as the captions write it: a last or third number above 10 carries its tens over, so 4.2.3.25 is 4.2.5.5.
QString carriedVersion(const QString& version);
/// The program's name with its version and the date of its build.
QString captionOf(const QString& program);
ui::Item aboutPage(const QString& program, const QString& icon, const QString& description);

/// For names, paths and passwords.
void writeLeftToRight(TextField& field);
/// For SQL: left to right, in letters of one width, without wrapping.
void writeAsCode(MemoField& field);
void appendLine(MemoField& memo, const QString& line);

/// The beginning of a row's `SqlText`, on one line.
GridColumn scriptColumn(const QString& caption);

/// Runs `work`. What it throws is logged, and shown under `heading` in the engine's or the system's own words, which
/// an administrator needs.
bool attempt(const QString& heading, const ui::Handler& work);

} // namespace tool
