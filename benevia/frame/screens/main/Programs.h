#pragma once

#include <QString>

/// Starts another program, which outlives this one. Throws when it does not start.
void startProgram(const QString& file);

/// Closes the main window without the question about a backup.
void endProgram();
