#include "sacrifice/records/ZebhOrderClass.h"

TZebhOrder::TZebhOrder(Id id) : EntryRecord("ZebhOrder", id, "خطا هنگام ایجاد آبجکت ذبح")
{
    const db::Row& row = stored();
    ZebhGhabzId = row.number("ZebhGhabzId");
    ZebhBabatId = row.number("ZebhBabatId");
    AnimalTypeId = row.number("AnimalTypeId");
    isLive_ = row.flag("IsLive");
    IsComplete = row.flag("IsComplete");
    ZebhFory = row.flag("ZebhFory");
    ZebhPrice = row.number("ZebhPrice");
    ZebhNumber = row.number("ZebhNumber");
    Weight = row.number("Weight");
    ZebhState = row.flag("ZebhState");
    ZebhInPlace = row.flag("ZebhInPlace");
    ZebhInPlacePrice = row.number("ZebhInPlacePrice");
    ZebhDate = row.text("ZebhDate");
    ZebhTime = row.text("ZebhTime");
    ZebhAddress = row.text("ZebhAddress");
}

void TZebhOrder::SetIsLive(bool meat)
{
    isLive_ = meat;
    if (!meat)
        Weight = 0;
}

Outcome TZebhOrder::saveChanges()
{
    return change([&](const db::Row&) {
        store({{"ZebhGhabzId", ZebhGhabzId},
               {"ZebhBabatId", ZebhBabatId}, // 0 is a purpose too
               {"AnimalTypeId", nullIfZero(AnimalTypeId)},
               {"IsLive", isLive_},
               {"IsComplete", IsComplete},
               {"ZebhFory", ZebhFory},
               {"ZebhPrice", nullIfZero(ZebhPrice)},
               {"ZebhNumber", nullIfZero(ZebhNumber)},
               {"Weight", nullIfZero(Weight)},
               {"ZebhState", ZebhState},
               {"ZebhInPlace", ZebhInPlace},
               {"ZebhInPlacePrice", nullIfZero(ZebhInPlacePrice)},
               {"ZebhDate", nullIfEmpty(ZebhDate)},
               {"ZebhTime", nullIfEmpty(ZebhTime)},
               {"ZebhAddress", nullIfEmpty(ZebhAddress)}});
        return Outcome::Done;
    });
}
