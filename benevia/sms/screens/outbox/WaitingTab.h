#pragma once

#include "sms/screens/outbox/OutboxTab.h"

/// The queued messages, to approve or to reject.
class WaitingTab : public OutboxTab {
public:
    explicit WaitingTab(Form* form);

    /// `afterSending` runs when messages may have moved on to the other tab.
    ui::Item content(const ui::Handler& afterSending);

private:
    Batch::Step sendingSingly();
    Batch::Step sendingInGroups();
    void removeRepeated();
    void tickFirstRows();

    int sent = 0; ///< By the batch that is running.
};
