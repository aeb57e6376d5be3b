#include "sacrifice/records/ZebhGhabzClass.h"

TZebhGhabz::TZebhGhabz(Id id) : DeliveryReceipt(sacrificeLine(), id)
{
    const db::Row& row = stored();
    GhabzTypeId = row.number("GhabzTypeId");
    MonthTypeId = row.number("MonthTypeId");
    StreetId = row.number("StreetId");
}

TZebhOrder TZebhGhabz::order() const
{
    const std::vector<Id> lines = line().itemsOf(id());
    return TZebhOrder(lines.empty() ? -1 : lines.front());
}

Outcome TZebhGhabz::saveWith(TZebhOrder& order)
{
    TZebhGhabz savedReceipt = *this;
    TZebhOrder savedOrder = order;
    const Outcome outcome = operation([&] {
        if (const Outcome saved = savedReceipt.saveChanges(); !saved)
            return saved;
        savedOrder.ZebhGhabzId = savedReceipt.id();
        return savedOrder.saveChanges();
    });
    if (outcome) {
        *this = savedReceipt;
        order = savedOrder;
    }
    return outcome;
}

db::Columns TZebhGhabz::prepareSave()
{
    return {{"GhabzTypeId", nullIfZero(GhabzTypeId)},
            {"MonthTypeId", nullIfZero(MonthTypeId)},
            {"StreetId", nullIfZero(StreetId)},
            {"Number", nullIfZero(Number)}};
}

db::FieldNames TZebhGhabz::ownFieldNames() const
{
    return {{"GhabzTypeId", "نوع قبض"}, {"MonthTypeId", "دوره"}, {"StreetId", "خیابان"}};
}
