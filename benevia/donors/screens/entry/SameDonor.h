#pragma once

#include "donors/records/Donors.h"
#include "ui/patterns/Pickers.h"

/// The donors who may be the one that is being entered. The result is the `SameDonorResultId`.
class TSameDonorForm : public GridPicker {
public:
    struct Input {
        donors::Likeness SameDonorMode = donors::Likeness::Name;
        QString SameDonorText = {}; ///< The family, or the number.
        QString SameDonorName = {};
    };

    explicit TSameDonorForm(const Input& input);

private:
    Sql statement(const QString&) const override;

    Input input;
};
