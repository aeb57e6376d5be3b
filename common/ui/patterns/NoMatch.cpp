#include "ui/patterns/NoMatch.h"

#include "ui/Form.h"
#include "ui/Theme.h"
#include "ui/grid/Grid.h"

namespace {

void sayWhenEmpty(Form& form, Grid& grid, const QString& text, bool blink)
{
    grid.onRowsChange([&form, &grid, text, blink] {
        form.info().display(grid.isEmpty() ? text : "", theme::red, 0, blink && grid.isEmpty());
    });
}

} // namespace

void tellWhenNothingMatches(Form& form, Grid& grid, bool blink)
{
    sayWhenEmpty(form, grid, "هیچ مورد منطبقی یافت نشد", blink);
}

void tellWhenNoData(Form& form, Grid& grid)
{
    sayWhenEmpty(form, grid, "هیچ اطلاعاتی یافت نشد", false);
}
