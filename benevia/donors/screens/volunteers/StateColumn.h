#pragma once

#include "ui/grid/GridColumn.h"

inline GridColumn volunteerStateColumn()
{
    return col::flag("Active", "وضعیت", "فعال", "غير فعال").named("ActiveStr");
}
