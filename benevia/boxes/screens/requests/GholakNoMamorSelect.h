#pragma once

#include "boxes/records/Requests.h"
#include "ui/Form.h"

/// Asks for the box of a request, by its number and type, and for the agent who takes it along.
class TGholakNoMamorSelectForm : public Form {
public:
    struct Input {
        bool GholakNoMamorBoxOnly = false; ///< Without the agent.
        Id GholakNoMamorCurrentMamorId = 0;
        Id GholakNoMamorGholakTypeId = 0;
    };
    struct Result {
        Id SelectedGholakNoMamorId = 0;
        Id SelectedGholakNoMamorGholakNo = 0;
        Id GholakNoMamorGholakTypeId = 0;
        Id SelectedGholakNoMamorGholakId = 0;

        requests::Box box() const
        {
            return {SelectedGholakNoMamorGholakNo, GholakNoMamorGholakTypeId, SelectedGholakNoMamorGholakId};
        }
    };
    std::optional<Result> result;

    explicit TGholakNoMamorSelectForm(const Input& input);

private:
    void select();

    ComboField agent;
    NumberField number{this, "GholakNoEdit", "شماره قلک :", {.required = true}};
    ComboField type;
};
