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

/// What a new receipt is given, whichever way it is made, but its payment identifier and stamp.
db::Columns termColumns(const QString& date, int year, int period, Id text, Id agent)
{
    return {{"Date", date}, {"Year", year}, {"MonthTypeId", period}, {"MatnId", text}, {"MamorId", agent}};
}

/// A new payment identifier and the stamp of who made it when.
db::Columns stampColumns()
{
    return {{"ShenasehPardakht", newPaymentIdentifier()}, {"CreateInfo", TLib::UserInfo()}};
}

} // namespace

Outcome issueReceipt(const QString& complaint, const std::function<bool()>& issue)
{
    return issueReceipt(complaint, [&](Transaction&) { return issue(); });
}

Outcome issueReceipt(const QString& complaint, const std::function<bool(Transaction&)>& issue)
{
    try {
        Transaction transaction;
        if (!issue(transaction))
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
        latestReceipt = numbers.latestJoined(Sql::bound(holder), year, *period);
    }
    return db::queryRow(Sql("SELECT " + holderTable + ".*, Person.Name, Person.Family, ? AS NextRadif ? FROM " +
                                holderTable + " LEFT JOIN Person ON Person.PersonId = " + holderTable +
                                ".PersonId ? WHERE " + key + " = ?",
                            numbers.nextSerialExpression(year), latestColumns, latestReceipt, holder));
}

ReceiptsOfPeriod::ReceiptsOfPeriod(const ReceiptNumbers& numbers, Terms terms, const db::Expressions& more,
                                   const Sql& returning, const Sql& quiet)
    : numbers_(numbers), terms_(std::move(terms))
{
    // What changes from one receipt to the next comes first, so that `insert` puts it in the place of these.
    const Sql given("WITH Given (Holder, FirstNumber, PaymentId, Stamp) AS (SELECT ?, ?, ?, ?)", Id(0), Id(0), Id(0),
                    QString());
    const auto& [holderTable, date, year, period, text, agent] = terms_;
    const QString owner = holderTable + "." + numbers.ownerColumn;
    const ReceiptNumbers::NextInPeriod next = numbers.nextInPeriod(Sql("Given.FirstNumber"));
    const db::Expressions columns =
        db::Expressions{{numbers.table.keyColumn(), next.number},
                        {numbers.ownerColumn, Sql(owner)},
                        {"Radif", numbers.nextSerialExpression(year)}} +
        db::asExpressions(termColumns(date, year, period, text, agent)) +
        db::Expressions{{"ShenasehPardakht", Sql("Given.PaymentId")}, {"CreateInfo", Sql("Given.Stamp")}} +
        copiedFrom(holderTable, fromHolder) + copiedFrom("Person", fromDonor) + more;
    const auto statement = [&](const Sql& allowed, const Sql& returned) {
        const Sql source("FROM Given JOIN " + holderTable + " ON " + owner + " = Given.Holder LEFT JOIN Person" +
                             " ON Person.PersonId = " + holderTable + ".PersonId ? WHERE ?",
                         numbers.latestJoined(Sql("Given.Holder"), year, period), allowed);
        return Sql("? ?", given, db::insertSelecting(numbers.table.name, columns, source, returned));
    };
    statement_ = statement(next.allowed, returning);
    quietStatement_ = statement(Sql("? AND ?", next.allowed, quiet), Sql(numbers.table.keyColumn()));
}

std::optional<Sql> ReceiptsOfPeriod::forHolder(const Sql& statement, Id holder) const
{
    const std::optional<Id> firstNumber = numbers_.first(holder, terms_.year, terms_.period);
    if (!firstNumber)
        return std::nullopt;
    return statement.withFirstValues({holder, *firstNumber, newPaymentIdentifier(), TLib::UserInfo()});
}

db::Row ReceiptsOfPeriod::insert(Id holder) const
{
    const std::optional<Sql> statement = forHolder(statement_, holder);
    return statement ? db::query(*statement)[0] : db::Row();
}

std::optional<Id> ReceiptsOfPeriod::insertCommitting(Transaction& transaction, Id holder) const
{
    const std::optional<Sql> statement = forHolder(quietStatement_, holder);
    if (!statement)
        return std::nullopt;
    const db::Row made = transaction.commitWith(*statement)[0];
    return made ? std::optional(made.number(numbers_.table.keyColumn())) : std::nullopt;
}

db::Columns NewReceipt::columns(const ReceiptNumbers& numbers, const db::Row& holder) const
{
    const bool broughtAll = holder.has("NextRadif");
    const db::Row donor = broughtAll ? holder : db::find("Person", "PersonId", holder["PersonId"]);
    return db::Columns{{numbers.table.keyColumn(), number},
                       {numbers.ownerColumn, holder[QString(numbers.ownerColumn)]},
                       {"Radif", broughtAll ? holder["NextRadif"] : numbers.nextSerial(year)},
                       {"Babat", babat}} +
           termColumns(date, year, period, text, agent) + stampColumns() + copiedFrom(holder, fromHolder) +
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
