#pragma once

class Form;
class Grid;

/// From now on the form's information label says so whenever a read of the grid finds nothing.
void tellWhenNothingMatches(Form& form, Grid& grid, bool blink = false);
/// The same in the words of the lists that speak of no data.
void tellWhenNoData(Form& form, Grid& grid);
