#pragma once

#include "ui/grid/GridColumn.h"

/// Those columns of `zebh::subscriptions`.
GridColumns zebhSubscriptionColumns(const QStringList& names);
/// "EshterakStateStr", with a list's own word for a subscription that is not active.
GridColumn subscriptionStateColumn(const QString& inactive);
