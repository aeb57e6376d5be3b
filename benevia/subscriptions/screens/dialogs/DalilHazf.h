#pragma once

#include "donors/records/Lookups.h"
#include "ui/Form.h"

/// Asks when, on whose report and why a subscription or a placement ends.
class RemovalForm : public Form {
protected:
    /// Offers the active agents of the role, with `preselected` chosen if it is among them.
    RemovalForm(AgentRole role, Id preselected);

    /// Runs once the date, the agent and the reason are given: fill the result and accept(), or say what is amiss.
    virtual void save() = 0;
    /// `more` stands under the three fields.
    void layOut(const ui::Items& more = {});

    DateField date;
    ComboField agent;
    ComboField reason;
};

/// The same for a subscription, which may also be ended for a time only.
class TDalilHazfForm : public RemovalForm {
public:
    struct Input {
        Id DalilHazfMode = 0; ///< The agent to preselect.
    };
    struct Result {
        QString HazfDateResult;
        Id HazfTypeIdResult = 0;
        Id HazfMamorId = 0;
        QString ReActiveDateResult; ///< Empty when it ends for good.
    };
    std::optional<Result> result;

    explicit TDalilHazfForm(const Input& input);

private:
    void save() override;

    CheckField temporary;
    DateField until;
};
