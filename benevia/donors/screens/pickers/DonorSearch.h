#pragma once

#include "ui/patterns/Pickers.h"

/// Finds a donor by name, number or address. The result is the `SelectedPersonId`.
class TDonorSearchForm : public GridPicker {
public:
    struct Input {
        bool DonorSearchHighlightCash = false; ///< Draws those who have given one-off donations in blue.
        QString text = {};                     ///< Searched for at once.
    };

    explicit TDonorSearchForm(const Input& input);

private:
    Sql statement(const QString& text) const override;

    ComboField kind;
};
