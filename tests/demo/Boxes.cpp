#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/Receipts.h"

namespace demo {
namespace {

enum BoxType { Home = 11, Shop, Clay };
enum BoxState { InStore, Placed, Retired };
enum ReceiptState { NotIssued, Issued, Printed, Emptied, EmptyLater, Voided, Declined, Counted };

struct Box {
    Id number;
    BoxType type;
    BoxState state;
    Id donor = 0; ///< Who holds it or, unless it is placed, who last did.
    PeriodType every = PeriodType::Monthly;
    Rials usualAmount = 0;
    std::vector<ReceiptState> receipts; ///< One for each period, ending with the current one.

    Id id() const { return number * 100 + type; }
};

const std::vector<Box> boxes = {
    {1, Home, Placed, 101, PeriodType::Monthly, 1'250'000, {Counted, Counted, Counted, Emptied}},
    {2, Shop, Placed, 901, PeriodType::Monthly, 3'400'000, {Counted, Counted, Counted}},
    {3, Shop, Placed, 1301, PeriodType::Monthly, 2'150'000, {Counted, Counted, Emptied}},
    {4, Home, Placed, 601, PeriodType::Quarterly, 900'000, {Counted, Counted, Counted, Counted, Printed}},
    {5, Home, Placed, 1401, PeriodType::TwoMonthly, 640'000, {Counted, Declined, Issued}},
    {6, Shop, Placed, 3101, PeriodType::Monthly, 4'800'000, {Counted, Voided, Printed}},
    {7, Home, Placed, 2101, PeriodType::Monthly, 480'000, {Counted, EmptyLater}},
    {8, Home, Placed, 2301, PeriodType::SixMonthly, 2'700'000, {Counted, Issued}},
    {9, Shop, Placed, 3701, PeriodType::Monthly, 1'600'000, {Counted, NotIssued}},
    {10, Clay, Retired, 1201, PeriodType::Monthly, 750'000, {Counted, NotIssued}},
    {11, Home, InStore, 1701, PeriodType::Monthly, 320'000, {Counted, NotIssued, NotIssued}},
    {12, Home, InStore},
    {13, Home, InStore},
    {14, Shop, InStore},
    {15, Clay, InStore},
};

void place(const Box& box, const QString& since)
{
    const Donor holder = donor(box.donor);
    const bool removed = box.state != Placed;
    db::insertAtBranch("GholakPerson", "GholakPersonId",
                       madeOn(since) + db::Columns{
                                           {"GholakId", box.id()},
                                           {"PersonId", holder.id},
                                           {"TahvilGirandeh", holder.fullName},
                                           {"StreetId", holder.street.id},
                                           {"StreetRadif", holder.placeOnRoute},
                                           {"GholakTakhliehTypeId", box.every},
                                           {"SabtDate", since},
                                           {"Year", solarYearOf(since)},
                                           {"MamorSabtId", holder.street.emptier},
                                           {"Address", holder.address},
                                           {"Phone", holder.phone},
                                           {"Mobile", holder.mobile},
                                           {"Hazf", removed},
                                           {"HazfDate", removed ? periodsAgo(box.every, 0).firstDay : none},
                                           {"HazfTypeId", removed ? 4 : none},
                                           {"MamorHazfId", removed ? holder.street.emptier : none},
                                       });
}

void insertReceipt(const Box& box, int age, ReceiptState state, YearlySerials& serials)
{
    const Donor holder = donor(box.donor);
    const DatedPeriod period = periodsAgo(box.every, age);
    const Id number = period.receiptNumber(box.id(), 8);
    const QString visited = age == 0 ? daysAgo(0) : period.day(10 + box.number);
    const bool counted = state == Counted;
    const Rials amount = box.usualAmount + age % 3 * 110'000;
    const Value unpaid = state == Voided || state == Declined ? 0 : none;

    db::insert("GholakGhabz", periodicReceipt(number, period, holder, serials.next(period.year)) +
                                  db::Columns{
                                      {"GholakGhabzId", number},
                                      {"GholakId", box.id()},
                                      {"PersonId", holder.id},
                                      {"GholakTakhliehTypeId", box.every},
                                      {"GholakGhabzStateId", state},
                                      {"MamorId", holder.street.emptier},
                                      {"Amount", counted ? amount : unpaid},
                                      {"Del", state == Voided},
                                      {"PrintNo", state == Issued ? 0 : 1},
                                      {"PrintDate", state == Issued ? none : period.firstDay},
                                      {"TakhliehDate", counted || state == Emptied ? visited : none},
                                      {"ShomareshDate", counted ? visited : none},
                                      {"VosoolUserId", counted ? sampleUser : none},
                                  });
    if (counted)
        postToLedgers({AccType::Gholak, number, box.id(), holder.id, holder.street.emptier, amount, visited,
                       period.year, "تخلیه قلک"});
}

void insertBox(const Box& box, YearlySerials& serials)
{
    int age = box.receipts.size();
    const QString since = periodsAgo(box.every, age).firstDay;
    db::insert("Gholak", madeOn(since) + db::Columns{{"GholakId", box.id()},
                                                     {"GholakNo", box.number},
                                                     {"GholakTypeId", box.type},
                                                     {"GholakStateId", box.state},
                                                     {"Year", solarYearOf(since)}});
    if (box.donor != 0)
        place(box, since);
    for (const ReceiptState state : box.receipts) {
        --age;
        if (state != NotIssued)
            insertReceipt(box, age, state, serials);
    }
}

/// A counting batch of the receipts of a month that are in `receiptState`.
void insertBatch(Id id, int state, int age, ReceiptState receiptState)
{
    const DatedPeriod month = periodsAgo(PeriodType::Monthly, age);
    db::insert("GholakGroup", madeOn(month.firstDay) + db::Columns{{"GholakGroupId", id},
                                                                   {"Date", month.firstDay},
                                                                   {"GholakGroupStateId", state},
                                                                   {"UserId", 1}});

    const Sql receipts("SELECT * FROM GholakGhabz WHERE Year = ? AND MonthTypeId = ? AND GholakGhabzStateId = ?",
                       month.year, month.code, receiptState);
    for (const db::Row& receipt : db::query(receipts + "ORDER BY Radif")) {
        const bool counted = receiptState == Counted;
        const Rials coins = receipt.number("Amount") % 100'000;
        db::insertNumbered("GholakGroupDetails", "GholakGroupDetailsId",
                           {{"GholakGroupId", id},
                            {"GholakGhabzId", receipt["GholakGhabzId"]},
                            {"MamorId", receipt["MamorId"]},
                            {"Amount", receipt["Amount"]},
                            {"Eskenas", counted ? receipt.number("Amount") - coins : none},
                            {"Khorde", counted ? coins : none},
                            {"Zayeat", counted ? 0 : none}});
    }
}

enum RequestType { NewBox = 1, Emptying };
enum RequestState { Registered = 1, BoxWithAgent, BoxDelivered, EmptyingWithAgent, BroughtIn, Returned };

struct Request {
    Id id;
    Id donor;
    RequestType type;
    RequestState state;
    int age;
    BoxType boxType;
    Id boxNumber; ///< 0 until a new box is chosen.
};

const std::vector<Request> requests = {
    {101, 101, Emptying, Registered, 0, Home, 1},         //
    {201, 2701, NewBox, Registered, 1, Shop, 0},          //
    {301, 2901, NewBox, BoxWithAgent, 0, Home, 12},       //
    {401, 3101, Emptying, EmptyingWithAgent, 0, Shop, 6}, //
    {501, 3701, NewBox, BoxDelivered, 0, Shop, 9},        //
    {601, 1301, Emptying, BroughtIn, 0, Shop, 3},         //
    {701, 3301, NewBox, Returned, 0, Home, 13},
};

void insertRequest(const Request& request)
{
    const Donor asker = donor(request.donor);
    const QString date = daysAgo(request.age);
    db::insert("GholakRequest",
               madeOn(date) + db::Columns{
                                  {"GholakRequestId", request.id},
                                  {"BranchId", 1},
                                  {"GholakRequestTypeId", request.type},
                                  {"GholakRequestStateId", request.state},
                                  {"PersonId", asker.id},
                                  {"TahvilGirandeh", asker.fullName},
                                  {"Address", asker.address},
                                  {"Phone", asker.phone},
                                  {"Mobile", asker.mobile},
                                  {"StreetId", asker.street.id},
                                  {"MamorId", asker.street.emptier},
                                  {"GholakTypeId", request.boxType},
                                  {"GholakNo", nullIfZero(request.boxNumber)},
                                  {"GholakId", request.boxNumber ? Box{request.boxNumber, request.boxType}.id() : none},
                                  {"TahvilDone", request.state == BoxDelivered || request.state == BroughtIn},
                                  {"SabtDate", date},
                                  {"Year", solarYearOf(date)},
                                  {"UserId", sampleUser},
                              });

    int before = 0;
    for (const RequestState after :
         {Registered, request.type == NewBox ? BoxWithAgent : EmptyingWithAgent, request.state}) {
        if (before == request.state)
            break;
        db::insertNumbered("GholakRequestChange", "GholakRequestChangeId",
                           {{"GholakRequestId", request.id},
                            {"Date", date},
                            {"BeforeState", before},
                            {"AfterState", after},
                            {"MamorId", asker.street.emptier},
                            {"UserId", sampleUser}});
        before = after;
    }
}

} // namespace

Id sampleBoxReceipt()
{
    return periodsAgo(PeriodType::Monthly, 0).receiptNumber(sampleBox, 8);
}

void fillBoxes()
{
    insertRows("GholakType", {"GholakTypeId", "GholakTypeName", "YekbarMasraf"},
               {{Home, "خانگی", 0}, {Shop, "فروشگاهی", 0}, {Clay, "سفالی", 1}});
    YearlySerials serials;
    for (const Box& box : boxes)
        insertBox(box, serials);

    insertBatch(1, 3, 1, Counted);
    insertBatch(sampleCountingBatch, 2, 0, Emptied);
    insertBatch(3, 1, 0, Printed);

    for (const Request& request : requests)
        insertRequest(request);
}

} // namespace demo
