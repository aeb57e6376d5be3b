#include "boxes/screens/receiptoperations/GholakGhabzFilters.h"

#include "boxes/records/GholakLib.h"
#include "donors/screens/shared/DonorFilters.h"

using namespace TGholakLib;

namespace boxReceipts {
namespace {

void addPeriod(Filters& filters, const QString& prefix = {})
{
    filters.year(prefix + "Year", "سال :", "GholakGhabz.Year");
    Filter& type =
        filters.lookup(prefix + "GhabzType", "نوع قبض :", "GholakGhabz.GholakTakhliehTypeId", CreateGhabzTypesList());
    filters.lookup(prefix + "Mounth", "دوره :", "GholakGhabz.MonthTypeId")
        .alwaysOn()
        .follows(type.alwaysOn(), [](const Value& chosen) { return CreateGhabzDoreh(chosen.number()); });
}

} // namespace

void addMainFilters(Filters& filters)
{
    const auto lookup = [&filters](const QString& name, const QString& caption, const QString& column,
                                   const Choices& choices = {}) -> Filter& {
        return filters.lookup(name, caption, column, choices).alwaysOn();
    };
    addPeriod(filters);
    lookup("VosoolUser", "وصول کننده :", "GholakGhabz.VosoolUserId", CreateVosoolUserList());
    Filter& agent = lookup("Mamor", "مامور :", "GholakGhabz.MamorId", CreateMamorList());
    lookup("Street", "خيابان :", "GholakGhabz.StreetId").follows(agent, [](const Value& chosen) {
        return CreateMamorStreetList(chosen.number());
    });
    lookup("GhabzState", "وضعيت :", "GholakGhabz.GholakGhabzStateId", CreateGholakGhabzStateList());
    lookup("GholakType", "نوع قلک :", "Gholak.GholakTypeId", CreateGholakTypesList());
    addDonorGroupFilter(filters, "GholakGhabz.PersonId").alwaysOn();
    addDonorTagFilter(filters, "GholakGhabz.PersonId").alwaysOn();

    filters.newPage();
    filters.range("Number", "ردیف :", "GholakGhabz.Radif", Typed::Number).alwaysOn();
    filters.range("InsertDate", "تاریخ ایجاد :", "GholakGhabz.Date", Typed::Date).alwaysOn();
    filters.range("TDate", "تاریخ تخلیه :", "GholakGhabz.TakhliehDate", Typed::Date).alwaysOn();
    filters.range("SDate", "تاریخ شمارش :", "GholakGhabz.ShomareshDate", Typed::Date).alwaysOn();
    filters.range("Price", "مبلغ :", "GholakGhabz.Amount", Typed::Money).alwaysOn();
    filters.contains("Comment", "شرح پرداخت :", {"GholakGhabz.Cmnt"}).alwaysOn().wide();
}

void addReferenceFilters(Filters& filters)
{
    addPeriod(filters, "Meyar");
    filters.range("Meyar", "تاريخ ایجاد :", "GholakGhabz.Date", Typed::Date).alwaysOn();
}

} // namespace boxReceipts
