#pragma once

#include "ui/patterns/ListForm.h"

/// The streets that have a collector, with their subscriptions: to print, or to pick one for another collector.
class TStreetForm : public ListForm {
public:
    struct Input {
        bool StreetPickMode = false;
    };
    /// The `PickedStreetId`.
    std::optional<Id> result;

    explicit TStreetForm(const Input& input);

private:
    Sql statement(const Sql& where) const override;
    void print() const;
    void pick();
};
