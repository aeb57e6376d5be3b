#include "receipts/records/PeriodicReceipts.h"

#include "core/ErrorLog.h"
#include "core/NumberToString.h"
#include "core/Prompts.h"
#include "core/Text.h"
#include "core/VRVar.h"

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
        latestReceipt =
            Sql(QString("LEFT JOIN %1 Latest ON Latest.%2 = (?)").arg(numbers.table.name, numbers.table.keyColumn()),
                numbers.latestKeyExpression(holder, year, *period));
    }
    return db::queryRow(Sql("SELECT " + holderTable + ".*, Person.Name, Person.Family, ? AS NextRadif ? FROM " +
                                holderTable + " LEFT JOIN Person ON Person.PersonId = " + holderTable +
                                ".PersonId ? WHERE " + key + " = ?",
                            numbers.nextSerialExpression(year), latestColumns, latestReceipt, holder));
}

db::Columns NewReceipt::columns(const ReceiptNumbers& numbers, const db::Row& holder) const
{
    const bool broughtAll = holder.has("NextRadif");
    const db::Row donor = broughtAll ? holder : db::find("Person", "PersonId", holder["PersonId"]);
    return {
        {numbers.table.keyColumn(), number},
        {numbers.ownerColumn, holder[QString(numbers.ownerColumn)]},
        {"Date", date},
        {"Year", year},
        {"MonthTypeId", period},
        {"Radif", broughtAll ? holder["NextRadif"] : numbers.nextSerial(year)},
        {"MatnId", text},
        {"MamorId", agent},
        {"Babat", babat},
        {"StreetId", holder["StreetId"]},
        {"StreetRadif", holder["StreetRadif"]},
        {"Name", donor.text("Name")},
        {"Family", donor.text("Family")},
        {"Address", holder.text("Address")},
        {"Mobile", holder.text("Mobile")},
        {"Tell", holder.text("Phone")},
        {"ShenasehPardakht", newPaymentIdentifier()},
        {"CreateInfo", TLib::UserInfo()},
    };
}

db::Columns printedOnceMore(const db::Row& receipt)
{
    return {{"PrintNo", receipt.number("PrintNo") + 1}, {"PrintDate", TodaySolarDate}};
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
