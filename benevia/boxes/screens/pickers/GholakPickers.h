#pragma once

#include "ui/patterns/Pickers.h"

/// An active emptying agent. The result is the `SelectedGholakMamorId`.
class TGholakMamorSelectForm : public ComboPicker {
public:
    TGholakMamorSelectForm();
};

/// An emptying schedule. The result is the `SelectedTakhliehTypeId`.
class TTakhliehTypeSelectForm : public ComboPicker {
public:
    TTakhliehTypeSelectForm();
};

/// The result is the `SelectedActiveState`: 1 for active, 0 for removed.
class TStateSelectForm : public ComboPicker {
public:
    TStateSelectForm();
};

/// One of the boxes that a donor holds.
class TGholakSelectForm : public GridPicker {
public:
    struct Input {
        Id GholakSelectPersonId = 0;
    };
    struct Result {
        Id GholakSelectGholakNo = 0;
        Id GholakSelectTypeId = 0;
        Id GholakSelectStreetId = 0;
    };
    std::optional<Result> result;

    explicit TGholakSelectForm(const Input& input);

private:
    Sql statement(const QString&) const override;
    void chosen(const db::Row& placement) override;

    Id donor;
};
