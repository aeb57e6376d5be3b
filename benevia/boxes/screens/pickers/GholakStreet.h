#pragma once

#include "donors/screens/streets/AgentStreetList.h"

/// The streets that have an emptying agent, with the number of boxes on each. The `result` is the
/// `PickedGholakStreetId`.
class TGholakStreetForm : public AgentStreetList {
public:
    struct Input {
        bool GholakStreetPickMode = false; ///< To take a street from its agent.
    };

    explicit TGholakStreetForm(const Input& input);

private:
    Sql statement(const Sql& where) const override;
    void switchState();
    void print() const;
};
