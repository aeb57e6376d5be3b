#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/Receipts.h"

namespace demo {
namespace {

enum ReceiptState { NotIssued, Issued, Printed, Declined, Paid, Cancelled, PayLater };

struct Subscription {
    Id id;
    Id donor;
    PeriodType every;
    Rials amount;
    std::vector<ReceiptState> receipts; ///< One for each period, ending with the current one.
};

const std::vector<Subscription> subscriptions = {
    {1, 101, PeriodType::Monthly, 2'000'000, {Paid, Paid, Paid, Paid, Paid, Printed}},
    {2, 201, PeriodType::Monthly, 1'000'000, {Paid, Paid, PayLater, Printed}},
    {3, 301, PeriodType::Monthly, 1'500'000, {Paid, Paid, Paid, Paid}},
    {4, 401, PeriodType::Quarterly, 9'000'000, {Paid, Paid, Paid, Paid, Issued}},
    {5, 501, PeriodType::Monthly, 5'000'000, {Paid, Declined, Paid, Paid}},
    {6, 601, PeriodType::TwoMonthly, 1'000'000, {Paid, Paid, Printed}},
    {7, 701, PeriodType::Monthly, 3'000'000, {Paid, Cancelled, Paid, Paid}},
    {8, 801, PeriodType::Monthly, 500'000, {Paid, Declined, Issued}},
    {9, 901, PeriodType::FourMonthly, 2'000'000, {Paid, Printed}},
    {10, 1001, PeriodType::SixMonthly, 12'000'000, {Paid, Paid, Paid}},
    {11, 1101, PeriodType::Yearly, 10'000'000, {Paid, Printed}},
    {12, 1301, PeriodType::Monthly, 1'000'000, {Paid, Paid, Issued}},
    {13, 1401, PeriodType::Monthly, 700'000, {Paid, Paid, NotIssued}},
    {14, 1901, PeriodType::Monthly, 4'000'000, {Paid, NotIssued}},
    {15, 1501, PeriodType::Monthly, 800'000, {Paid, Declined, NotIssued, NotIssued}},
    {16, 2501, PeriodType::Monthly, 1'200'000, {Paid, Paid, NotIssued, NotIssued}},
};

void insertSubscription(const Subscription& subscription)
{
    const Donor giver = donor(subscription.donor);
    const QString registered = periodsAgo(subscription.every, subscription.receipts.size() - 1).firstDay;
    db::insert("Eshterak", madeOn(registered) + db::Columns{
                                                    {"EshterakId", subscription.id},
                                                    {"PersonId", giver.id},
                                                    {"EhdaKonandeh", giver.fullName},
                                                    {"StreetId", giver.street.id},
                                                    {"StreetRadif", giver.placeOnRoute},
                                                    {"GhabzTypeId", subscription.every},
                                                    {"Amount", subscription.amount},
                                                    {"SabtDate", registered},
                                                    {"Year", solarYearOf(registered)},
                                                    {"MamorSabtId", giver.street.collector},
                                                    {"MamorPaid", subscription.id % 3 == 0 ? Value(1) : none},
                                                    {"Address", giver.address},
                                                    {"Phone", giver.phone},
                                                    {"Mobile", giver.mobile},
                                                });
}

void insertReceipt(const Subscription& subscription, int age, ReceiptState state, YearlySerials& serials)
{
    const Donor giver = donor(subscription.donor);
    const DatedPeriod period = periodsAgo(subscription.every, age);
    const Id number = period.receiptNumber(subscription.id, 7);
    const QString settled = age == 0 ? daysAgo(0) : period.day(3 + subscription.id);
    const bool paid = state == Paid;

    db::insert("EshterakGhabz", periodicReceipt(number, period, giver, serials.next(period.year)) +
                                    db::Columns{
                                        {"EshterakGhabzId", number},
                                        {"EshterakId", subscription.id},
                                        {"GhabzTypeId", subscription.every},
                                        {"EshterakGhabzStateId", state},
                                        {"MamorId", giver.street.collector},
                                        {"Amount", state == Declined || state == Cancelled ? 0 : subscription.amount},
                                        {"AmountCreate", subscription.amount},
                                        {"Del", state == Cancelled},
                                        {"PrintNo", state == Issued ? 0 : 1},
                                        {"PrintDate", state == Issued ? none : period.firstDay},
                                        {"VosoolDate", paid || state == Declined ? settled : none},
                                        {"VosoolUserId", paid ? sampleUser : none},
                                        {"PardakhtTypeId", paid ? subscription.id % 2 + 1 : none},
                                        {"EbtalDate", state == Cancelled ? settled : none},
                                    });
    if (state == Declined || state == Cancelled) {
        // A return takes the amount from here.
        const QString comment = state == Declined ? "انصراف از پرداخت" : "ابطال قبض";
        db::update("EshterakGhabz", {{"Cmnt", QString("%1 - مبلغ قبض %2").arg(comment).arg(subscription.amount)}},
                   equals("EshterakGhabzId", number));
    }
    if (paid)
        postToLedgers({AccType::Eshterak, number, subscription.id, giver.id, giver.street.collector,
                       subscription.amount, settled, period.year, "پرداخت قبض اشتراك ماهانه"});
}

void end(Id subscription, Id reason, Id agent, const QString& until)
{
    db::update("Eshterak",
               {{"Hazf", true},
                {"HazfDate", periodsAgo(PeriodType::Monthly, 1).firstDay},
                {"HazfTypeId", reason},
                {"MamorHazfId", agent},
                {"ReActiveDate", until}},
               equals("EshterakId", subscription));
}

} // namespace

Id sampleSubscriptionReceipt()
{
    return periodsAgo(PeriodType::Monthly, 0).receiptNumber(sampleSubscription, 7);
}

void fillSubscriptions()
{
    YearlySerials serials;
    for (const Subscription& subscription : subscriptions) {
        insertSubscription(subscription);
        int age = subscription.receipts.size();
        for (const ReceiptState state : subscription.receipts) {
            --age;
            if (state != NotIssued)
                insertReceipt(subscription, age, state, serials);
        }
    }
    end(15, 2, 2, "");
    end(16, 3, sampleAgent, daysAgo(-10));

    // Each was raised on the day that it began, before its first receipt.
    insertRows(
        "EshterakChange",
        {"EshterakChangeId", "EshterakId", "Date", "OldAmount", "OldMonthAmount", "NewAmount", "NewMonthAmount",
         "ChangeAmount", "State"},
        {
            {1, 1, periodsAgo(PeriodType::Monthly, 5).firstDay, 1'500'000, 1'500'000, 2'000'000, 2'000'000, 500'000, 1},
            {2, 7, periodsAgo(PeriodType::Monthly, 3).firstDay, 2'200'000, 2'200'000, 3'000'000, 3'000'000, 800'000, 0},
        },
        {{"MamorId", sampleAgent}, {"OldGhabzTypeId", PeriodType::Monthly}, {"NewGhabzTypeId", PeriodType::Monthly}});
}

} // namespace demo
