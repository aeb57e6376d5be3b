#include "sacrifice/screens/orders/OrderFilters.h"

#include "core/Text.h"

Filter& addSacrificeTimeFilter(Filters& filters)
{
    return filters.equal("ZebhTime", "زمان ذبح :", "ZebhTime", Typed::Text).where([](const Value& typed) {
        return equals("ZebhTime", latinDigits(typed.text()));
    });
}
