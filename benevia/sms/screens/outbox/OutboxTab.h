#pragma once

#include "sms/records/SmsQueue.h"
#include "ui/patterns/Batches.h"

/// What the two lists of the outbox share.
class OutboxTab {
public:
    /// Shows the messages of this tab's stage that meet the condition.
    void load(const Sql& where);
    void reload() { grid.reload(); }

protected:
    /// `name` is the grid's, and ends the names of the actions that each tab has its own of.
    OutboxTab(Form* form, smsqueue::Stage stage, const QString& name);

    /// The list below the tab's own commands and the shared ones.
    ui::Item layOut(ui::Items commands, const ui::Items& selecting = {});
    /// A batch during which the timer keeps out.
    Action& addBatch(const Batch& batch);

    Form* const form;
    Grid grid;
    Batches batches;

private:
    smsqueue::Stage stage;
    QString name;
};
