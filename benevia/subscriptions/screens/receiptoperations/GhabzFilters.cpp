#include "subscriptions/screens/receiptoperations/GhabzFilters.h"

#include "donors/screens/shared/DonorFilters.h"
#include "frame/records/Users.h"
#include "receipts/records/ReceiptLookups.h"
#include "subscriptions/records/EshterakGhabzClass.h"

namespace ghabz {
namespace {

using enum EshterakGhabzState;

constexpr auto stateColumn = "EshterakGhabz.EshterakGhabzStateId";

void addPeriod(Filters& filters)
{
    filters.year("Year", "سال : ", "EshterakGhabz.Year");
    Filter& type = filters.lookup("GhabzType", "نوع قبض :", "EshterakGhabz.GhabzTypeId", lookups::periodTypes());
    filters.lookup("Mounth", "دوره :", "EshterakGhabz.MonthTypeId")
        .follows(type, [](const Value& chosen) { return lookups::periods(chosen); })
        .needs(type, "ابتدا باید نوع قبض را انتخاب نمایید");
}

/// An agent's streets are headed by one that stands for all the others, on which he has receipts only by transfer.
void addRoute(Filters& filters)
{
    static constexpr Id transferred = 0;
    Filter& agent =
        filters.lookup("Mamor", "مامور وصول :", "EshterakGhabz.MamorId", lookups::agents(AgentRole::Collector));
    filters.lookup("Street", "خيابان :", {})
        .follows(agent,
                 [](const Value& chosen) {
                     const Sql streets = lookups::streetsOf(AgentRole::Collector, chosen);
                     return chosen.isNull() ? Choices(streets)
                                            : Choices({{transferred, "خيابان هاي قبوض انتقالي"}}, streets);
                 })
        .where([&agent](const Value& street) {
            if (street != transferred)
                return equals("EshterakGhabz.StreetId", street);
            return Sql("EshterakGhabz.StreetId NOT IN (SELECT StreetId FROM Street WHERE MamorVosoolId = ?)",
                       agent.value());
        });
}

void addPayment(Filters& filters, const QString& commentCaption)
{
    filters.lookup("PardakhtType", "نحوه وصول :", "EshterakGhabz.PardakhtTypeId", lookups::paymentMethods());
    filters.contains("Comment", commentCaption, {"EshterakGhabz.Cmnt"});
}

void addRanges(Filters& filters)
{
    filters.between("Number", "از شماره ردیف :", "EshterakGhabz.Radif", Typed::Number);
    filters.compare("Price", "مبلغ :", "EshterakGhabz.Amount", Typed::Money);
    filters.compare("Date", "تاریخ ایجاد :", "EshterakGhabz.Date", Typed::Date);
    filters.compare("vDate", "تاریخ وصول :", "EshterakGhabz.VosoolDate", Typed::Date);
    filters.compare("EDate", "تاریخ ابطال :", "EshterakGhabz.EbtalDate", Typed::Date)
        .also(equals(stateColumn, Cancelled));
}

} // namespace

void addMainFilters(Filters& filters)
{
    constexpr Id standing = 7;
    db::Table states = db::query(lookups::receiptStates("EshterakGhabz"));
    states.append({standing, "صادرشده،چاپ شده،پرداخت شده"});

    addPeriod(filters);
    filters["Year"].ticked();
    filters.lookup("GhabzState", "وضعيت :", stateColumn, states)
        .except(standing, Sql(QString(stateColumn) + " IN (?, ?, ?)", Issued, Printed, Paid));
    addRoute(filters);
    addPayment(filters, "شرح پرداخت :");
    filters.lookup("VosoolUser", "وصول کننده :", "EshterakGhabz.VosoolUserId", users::names());
    filters.lookup("EshterakHazf", "وضعيت مشترک :", "Eshterak.Hazf", {{0, "فعال"}, {1, "حذف"}});
    addDonorGroupFilter(filters, "Eshterak.PersonId");
    addDonorTagFilter(filters, "Eshterak.PersonId");

    filters.newPage();
    addRanges(filters);
    filters.contains("Babat", "بابت :", {"EshterakGhabz.Babat"}).wide();
}

void addComparedFilters(Filters& filters)
{
    addPeriod(filters);
    filters.lookup("GhabzState", "وضعيت :", stateColumn, lookups::receiptStates("EshterakGhabz"));
    addRoute(filters);
    addPayment(filters, "شرح :");
    addRanges(filters);
}

} // namespace ghabz
