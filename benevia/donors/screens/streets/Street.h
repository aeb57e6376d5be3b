#pragma once

#include "donors/screens/streets/AgentStreetList.h"

/// The streets that have a collector, with their subscriptions: to print, or to pick one for another collector. The
/// `result` is the `PickedStreetId`.
class TStreetForm : public AgentStreetList {
public:
    struct Input {
        bool StreetPickMode = false;
    };

    explicit TStreetForm(const Input& input);

private:
    Sql statement(const Sql& where) const override;
    void print() const;
};
