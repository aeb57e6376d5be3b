#pragma once

#include "ui/patterns/Pickers.h"

/// The subscriptions that a donor has already, the ended ones too. The result is the `SameEshterakResultId`.
class TSameEshterakForm : public GridPicker {
public:
    struct Input {
        Id SameEshterakPersonId = 0;
    };

    explicit TSameEshterakForm(const Input& input);

private:
    Sql statement(const QString&) const override;

    Id donor;
};
