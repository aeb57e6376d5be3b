#pragma once

#include "ui/Form.h"
#include "ui/grid/Grid.h"

/// The delete of a list whose rows are entered in a dialog. It asks, gives the current row to `remove`, which throws
/// what goes wrong, tells the outcome in the information label, and reads the grid again.
Action& deleteAction(Form& form, Grid& grid, const ActionSpec& spec, std::function<void(const db::Row&)> remove);
