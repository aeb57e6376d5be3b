#pragma once

#include <QString>

class Action;
class Form;
class Grid;

/// Like `Grid::needsRow`, but while the action is off its keys answer with `warning`.
Action& warnWithoutRow(Form& form, Grid& grid, Action& action, const QString& warning);
