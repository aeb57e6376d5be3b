#pragma once

#include "donors/records/Lookups.h"
#include "ui/patterns/Pickers.h"

/// Asks which active collector is credited with a change of a subscription.
class TMamorSelectForm : public ComboPicker {
public:
    struct Input {
        Id MamorSelectCurrentId = 0; ///< Preselected.
    };
    struct Result {
        Id SelectedMamorId = 0;
        QString SelectedMamorName;
    };
    std::optional<Result> result;

    explicit TMamorSelectForm(const Input& input);

private:
    void chosen() override { result = {combo.id(), combo.text()}; }
};

/// Finds an agent of one role, active or not. The result is the `MamorStreetSelectedId`.
class TMamorStreetSelectForm : public GridPicker {
public:
    struct Input {
        AgentRole MamorStreetSelectRole = AgentRole::Any;
    };

    explicit TMamorStreetSelectForm(const Input& input);

private:
    Sql statement(const QString& text) const override;

    AgentRole role;
};
