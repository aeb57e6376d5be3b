#pragma once

class Filters;

/// All the criteria of the subscription operations page, on three pages.
void addSubscriptionFilters(Filters& filters);
/// Those of them that make the comparison's second set.
void addSubscriptionYardstick(Filters& filters);

/// The boxes by which the list and the search find a subscription.
void addSubscriberSearch(Filters& filters);
