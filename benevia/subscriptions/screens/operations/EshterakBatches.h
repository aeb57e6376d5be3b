#pragma once

#include "subscriptions/screens/dialogs/DalilHazf.h"
#include "ui/patterns/Batches.h"

/// How a line changes one of its subscriptions.
struct SubscriptionChanges {
    // These two are a `Batch::prepare`.
    std::function<Batch::Step()> changeType;
    std::function<Batch::Step()> changeAmount;
    AgentRole streetRole; ///< Only the streets that have such an agent are offered.
    Outcome (*moveToStreet)(const db::Row&, Id street);
    Batch::Step reactivate;
    Outcome (*end)(const db::Row&, const TDalilHazfForm::Result&);
};

/// Changing the period type, the amount and the street of the ticked subscriptions, reactivating and ending them.
std::vector<Batch> subscriptionBatches(const SubscriptionChanges& line);
/// The same for the subscriptions of money.
std::vector<Batch> subscriptionBatches();

/// Asks for the amount that a batch is to give its subscriptions. Nothing when cancelled, and for 0.
/// Throws `Refusal` for a negative one, and for a text that is no whole number.
std::optional<Rials> askNewAmount();
