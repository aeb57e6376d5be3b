#pragma once

#include "ui/grid/GridColumn.h"

/// Those columns of `subscriptions::list`, under the captions that every list of subscriptions gives them.
GridColumns subscriptionColumns(const QStringList& names);
