#pragma once

#include "ui/patterns/Pickers.h"

/// Finds a recent or a coming ceremony by owner or place. The result is the `SelectedCeremonyId`.
class TCeremonySearchForm : public GridPicker {
public:
    TCeremonySearchForm();

private:
    Sql statement(const QString& text) const override;

    DateField since{this, "DatePicker", "از این تاریخ به بعد :"};
};

/// Owner, type, date, place and time, of a row of `ceremonies::select()`.
GridColumns ceremonyColumns();
