#pragma once

#include "sms/screens/outbox/OutboxTab.h"

/// The sent messages, to follow up or to send again.
class SentTab : public OutboxTab {
public:
    explicit SentTab(Form* form);

    ui::Item content();
};
