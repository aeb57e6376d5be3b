#pragma once

#include "boxes/screens/counting/CountingBatchPage.h"
#include "donors/records/Lookups.h"
#include "ui/patterns/Filters.h"

/// Gathers receipts into a batch, each with its agent, and hands them out. A receipt takes its number and three
/// presses of Enter: to find it, to take it, and to add it.
class TGholakGroupEditForm : public CountingBatchPage {
public:
    struct Input {
        Id GholakGroupEditId = 0; ///< 0 opens a new batch.
    };

    explicit TGholakGroupEditForm(const Input& input);

private:
    void opened() override;
    ui::Item finder();
    void search();
    void addFound();
    void handOut();
    void printTallySheet() const;
    void focusBoxNumber() { numbers["GholakNo"].input().focus(); }

    Filters numbers{this, {.tickBoxes = false}};
    Grid found;
    ComboField agent{this,
                     "MamorCombo",
                     "مامور تخلیه :",
                     lookups::agentsByName(AgentRole::Emptier),
                     {.required = true, .width = 30}};
};
