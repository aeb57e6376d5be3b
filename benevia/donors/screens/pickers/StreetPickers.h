#pragma once

#include "donors/records/Lookups.h"
#include "ui/patterns/Pickers.h"

/// A list of the streets that have an agent in a role. The result is the `SelectedStreetId`.
class TStreetSelectForm : public ComboPicker {
public:
    struct Input {
        AgentRole StreetSelectMode = AgentRole::Any; ///< `Any` lists every street, with its number.
    };

    explicit TStreetSelectForm(const Input& input);
};

/// The same streets under a search box. The result is the `StreetSearchResultId`.
class TStreetSearchForm : public GridPicker {
public:
    struct Input {
        AgentRole StreetSearchMode = AgentRole::Any;
    };

    explicit TStreetSearchForm(const Input& input);

private:
    Sql statement(const QString& text) const override;

    AgentRole role;
};
