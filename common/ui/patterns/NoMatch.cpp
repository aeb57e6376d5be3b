#include "ui/patterns/NoMatch.h"

#include "ui/Form.h"
#include "ui/Theme.h"
#include "ui/grid/Grid.h"

void tellWhenNothingMatches(Form& form, Grid& grid, bool blink)
{
    grid.onRowsChange([&form, &grid, blink] {
        form.info().display(grid.isEmpty() ? "هیچ مورد منطبقی یافت نشد" : "", theme::red, 0, blink && grid.isEmpty());
    });
}
