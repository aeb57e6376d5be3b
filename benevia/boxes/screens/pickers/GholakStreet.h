#pragma once

#include "ui/patterns/ListForm.h"

/// The streets that have an emptying agent, with the number of boxes on each.
class TGholakStreetForm : public ListForm {
public:
    struct Input {
        bool GholakStreetPickMode = false; ///< To take a street from its agent.
    };
    std::optional<Id> result; ///< The `PickedGholakStreetId`.

    explicit TGholakStreetForm(const Input& input);

private:
    Sql statement(const Sql& where) const override;
    void switchState();
    void print() const;
    void pick();
};
