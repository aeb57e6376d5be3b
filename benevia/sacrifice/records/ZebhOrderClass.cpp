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
    static const db::FieldNames names{
        {"ZebhGhabzId", "قبض"},        {"ZebhBabatId", "نوع ذبح"},    {"AnimalTypeId", "دام"},
        {"IsLive", "تحویل گوشت"},      {"IsComplete", "مشارکت"},      {"ZebhFory", "ذبح فوری"},
        {"ZebhPrice", "مبلغ پرداختی"}, {"ZebhNumber", "تعداد"},       {"Weight", "وزن"},
        {"ZebhState", "انجام ذبح"},    {"ZebhInPlace", "ذبح در محل"}, {"ZebhInPlacePrice", "هزینه ذبح در محل"},
        {"ZebhDate", "تاریخ ذبح"},     {"ZebhTime", "زمان ذبح"},      {"ZebhAddress", "آدرس ذبح"}};
    return change([&](const db::Row& current) {
        const db::Columns entered{{"ZebhGhabzId", ZebhGhabzId},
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
                                  {"ZebhAddress", nullIfEmpty(ZebhAddress)}};
        store(editsAmong(current, entered, names));
        return Outcome::Done;
    });
}
