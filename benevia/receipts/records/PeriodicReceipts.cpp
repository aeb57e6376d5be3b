#include "receipts/records/PeriodicReceipts.h"

#include "core/ErrorLog.h"
#include "core/NumberToString.h"
#include "core/Prompts.h"
#include "core/Text.h"
#include "core/VRVar.h"

#include <span>

namespace {

/// What a new receipt copies from its holder, or from the holder's donor, as they are now. A missing text is stored
/// empty.
struct Copied {
    const char* column;
    const char* from;
    bool isText;
};
constexpr Copied fromHolder[] = {{"StreetId", "StreetId", false},
                                 {"StreetRadif", "StreetRadif", false},
                                 {"Address", "Address", true},
                                 {"Mobile", "Mobile", true},
                                 {"Tell", "Phone", true}};
constexpr Copied fromDonor[] = {{"Name", "Name", true}, {"Family", "Family", true}};

db::Columns copiedFrom(const db::Row& row, std::span<const Copied> copied)
{
    db::Columns columns;
    for (const auto& [column, from, isText] : copied)
        columns.emplace_back(column, isText ? Value(row.text(from)) : row[from]);
    return columns;
}

db::Expressions copiedFrom(const QString& table, std::span<const Copied> copied)
{
    db::Expressions columns;
    for (const auto& [column, from, isText] : copied) {
        const QString read = table + "." + from;
        columns.emplace_back(column, Sql(isText ? "COALESCE(" + read + ", '')" : read));
    }
    return columns;
}

/// What a new receipt is given, whichever way it is made.
db::Columns givenColumns(const QString& date, int year, int period, Id text, Id agent)
{
    return {{"Date", date},
            {"Year", year},
            {"MonthTypeId", period},
            {"MatnId", text},
            {"MamorId", agent},
            {"ShenasehPardakht", newPaymentIdentifier()},
            {"CreateInfo", TLib::UserInfo()}};
}

} // namespace

Outcome issueReceipt(const QString& complaint, const std::function<bool()>& issue)
{
    try {
        Transaction transaction;
        if (!issue())
            return Outcome::Refused;
        transaction.commit();
        return Outcome::Done;
    } catch (const std::exception& error) {
        showError(complaint + '\n' + TLib::ErrorRecorder(error, {}));
        return dynamic_cast<const Refusal*>(&error) ? Outcome::Refused : Outcome::Failed;
    }
}

db::Row holderOfNewReceipt(const ReceiptNumbers& numbers, const QString& holderTable, Id holder, int year,
                           std::optional<int> period)
{
    const QString key = holderTable + "." + numbers.ownerColumn;
    Sql latestColumns, latestReceipt;
    if (period) {
        latestColumns = Sql(QString(", Latest.%1 AS LatestId, Latest.Del AS LatestDel,"
                                    " Latest.StreetId AS LatestStreetId, Latest.MamorId AS LatestMamorId")
                                .arg(numbers.table.keyColumn()));
        latestReceipt = numbers.latestJoined(holder, year, *period);
    }
    return db::queryRow(Sql("SELECT " + holderTable + ".*, Person.Name, Person.Family, ? AS NextRadif ? FROM " +
                                holderTable + " LEFT JOIN Person ON Person.PersonId = " + holderTable +
                                ".PersonId ? WHERE " + key + " = ?",
                            numbers.nextSerialExpression(year), latestColumns, latestReceipt, holder));
}

db::Row ReceiptOfPeriod::insert(const ReceiptNumbers& numbers, const Sql& returning) const
{
    const auto next = numbers.nextInPeriod(holder, year, period);
    if (!next)
        return {};
    const QString owner = holderTable + "." + numbers.ownerColumn;
    const db::Expressions columns = db::Expressions{{numbers.table.keyColumn(), next->number},
                                                    {numbers.ownerColumn, Sql(owner)},
                                                    {"Radif", numbers.nextSerialExpression(year)}} +
                                    db::asExpressions(givenColumns(date, year, period, text, agent)) +
                                    copiedFrom(holderTable, fromHolder) + copiedFrom("Person", fromDonor) + more;
    const Sql source("FROM " + holderTable + " LEFT JOIN Person ON Person.PersonId = " + holderTable +
                         ".PersonId ? WHERE " + owner + " = ? AND ?",
                     numbers.latestJoined(holder, year, period), holder, next->allowed);
    return db::insertSelected(numbers.table.name, columns, source, returning)[0];
}

db::Columns NewReceipt::columns(const ReceiptNumbers& numbers, const db::Row& holder) const
{
    const bool broughtAll = holder.has("NextRadif");
    const db::Row donor = broughtAll ? holder : db::find("Person", "PersonId", holder["PersonId"]);
    return db::Columns{{numbers.table.keyColumn(), number},
                       {numbers.ownerColumn, holder[QString(numbers.ownerColumn)]},
                       {"Radif", broughtAll ? holder["NextRadif"] : numbers.nextSerial(year)},
                       {"Babat", babat}} +
           givenColumns(date, year, period, text, agent) + copiedFrom(holder, fromHolder) +
           copiedFrom(donor, fromDonor);
}

db::Table withAmountTexts(const db::Table& receipts)
{
    const auto worded = [](QString (*text)(Rials)) {
        return [text](const db::Row& row) { return row.isNull("Amount") ? QString() : text(row.number("Amount")); };
    };
    return receipts.withColumn("AmountStr", worded(TLib::StringToPrice))
        .withColumn("AmountFarsiStr",
                    worded([](Rials amount) -> QString { return NumberToWords(amount).trimmed() + " ريـال"; }));
}

Outcome moveReceiptToStreet(const ReceiptTable& table, Id receipt, Id street)
{
    return table.guarded(receipt, {}, [&](const db::Row& stored) {
        if (stored.number("StreetId") == street)
            return false;
        table.update(receipt, {{"StreetId", nullIfZero(street)}});
        return true;
    });
}
