#pragma once

#include "ui/Form.h"

struct DonorButtonsSpec {
    std::function<void(Id donor)> found;
    ui::Handler edit;
    ui::Condition mayEdit;
    bool highlightsCash = false; ///< In the search.
};

/// Gives a folder's donor box the buttons to search (Ctrl+F), edit (Ctrl+E) and see the account (Ctrl+Enter).
/// Their keys work all over the folder.
void addDonorButtons(Form& folder, NumberField& box, const DonorButtonsSpec& spec);
