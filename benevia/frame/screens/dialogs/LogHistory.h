#pragma once

#include "core/Types.h"

#include <QString>

/// Shows who did what to one record, from the rows that `TLib::SetLog` wrote for it. With none it shows nothing.
void showLogHistory(const QString& TableIdName, Id TableIdValue);
