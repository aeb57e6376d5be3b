#pragma once

#include "boxes/records/GholakPersonClass.h"
#include "subscriptions/screens/dialogs/DalilHazf.h"

/// Asks who took a box back, why and when. `TGholakPerson::remove` takes the result.
class TGholakDalilHazfForm : public RemovalForm {
public:
    struct Input {
        Id GholakHazfCurrentMamorId = 0; ///< The agent to preselect.
    };
    std::optional<BoxRemoval> result;

    explicit TGholakDalilHazfForm(const Input& input);

private:
    void save() override;
};

/// Asks that, and removes the placement. Explains a refusal, and is refused without a message when the user cancels.
Outcome askAndRemove(TGholakPerson placement, Id proposedAgent = 0);
