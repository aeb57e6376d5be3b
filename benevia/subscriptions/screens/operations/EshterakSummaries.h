#pragma once

#include "report/List.h"
#include "ui/grid/GridColumn.h"

/// One of the views that add subscriptions up: what its grid shows and what it prints.
struct SubscriptionSummary {
    GridColumns columns;
    report::List print;
};

SubscriptionSummary summaryByStreet();
SubscriptionSummary summaryByCollector();
SubscriptionSummary summaryCompared();
