#include "receipts/records/ReceiptNumbers.h"

#include "receipts/records/Periods.h"

#include <QRandomGenerator>

namespace {

constexpr int issuesPerPeriod = 10;
constexpr int miscellaneousBlocks = 9;

/// Served whole by the index of the owner's periods, which ends with the key: PostgreSQL takes it even in a year that
/// it has no statistics of yet, and the period's latest receipt is the first that it reads from the end.
Sql ofPeriod(const char* ownerColumn, const Sql& owner, int year, int period)
{
    return Sql(QString("%1 = ? AND Year = ? AND MonthTypeId = ?").arg(ownerColumn), owner, year, period);
}

Sql ofPeriod(const char* ownerColumn, Id owner, int year, int period)
{
    return ofPeriod(ownerColumn, Sql::bound(owner), year, period);
}

} // namespace

Id newPaymentIdentifier()
{
    return QRandomGenerator::global()->bounded(100'000, 999'999);
}

db::Row ReceiptNumbers::latest(Id owner, int year, int period) const
{
    const QString select = QString("SELECT * FROM %1 WHERE ? ORDER BY %2 DESC").arg(table.name, table.keyColumn());
    return db::queryRow(Sql(select, ofPeriod(ownerColumn, owner, year, period)));
}

Sql ReceiptNumbers::latestKeyExpression(const Sql& owner, int year, int period) const
{
    const QString select =
        QString("SELECT %2 FROM %1 WHERE ? ORDER BY %2 DESC LIMIT 1").arg(table.name, table.keyColumn());
    return Sql(select, ofPeriod(ownerColumn, owner, year, period));
}

Sql ReceiptNumbers::latestJoined(const Sql& owner, int year, int period) const
{
    return Sql(QString("LEFT JOIN %1 Latest ON Latest.%2 = (?)").arg(table.name, table.keyColumn()),
               latestKeyExpression(owner, year, period));
}

Sql ReceiptNumbers::hasStanding(const QString& ownerExpression, int year, int period) const
{
    const QString select = QString("EXISTS (SELECT 1 FROM %1 Standing WHERE Standing.%2 = %3"
                                   " AND Standing.Year = ? AND Standing.MonthTypeId = ? AND Standing.Del = 0)")
                               .arg(table.name, ownerColumn, ownerExpression);
    return Sql(select, year, period);
}

std::optional<Id> ReceiptNumbers::first(Id owner, int year, int period) const
{
    QString digits;
    for (const auto& [part, width] : {std::pair<Id, int>{year, 4}, {period, 2}, {owner, ownerDigits}}) {
        const QString text = QString::number(part);
        if (part < 0 || text.size() > width)
            return std::nullopt;
        digits += text.rightJustified(width, '0');
    }
    return digits.toLongLong() * issuesPerPeriod;
}

ReceiptNumbers::NextInPeriod ReceiptNumbers::nextInPeriod(const Sql& firstNumber) const
{
    const QString latest = "Latest." + table.keyColumn();
    return NextInPeriod{
        Sql(QString("COALESCE(%1 + 1, ?)").arg(latest), firstNumber),
        Sql(QString("(%1 IS NULL OR (Latest.Del <> 0 AND (%1 + 1) % %2 <> 0))").arg(latest).arg(issuesPerPeriod))};
}

Id ReceiptNumbers::reissued(Id cancelled)
{
    if ((cancelled + 1) % issuesPerPeriod == 0)
        throw Refusal("برای هر دوره بیش از ده قبض نمی توان ساخت.");
    return cancelled + 1;
}

bool ReceiptNumbers::issuedAgain(const db::Row& receipt) const
{
    // Receipts outside the schedule are each their own.
    const int period = receipt.as<int>("MonthTypeId");
    if (period == miscellaneousPeriod)
        return false;
    const Id newest = latest(receipt.number(ownerColumn), receipt.as<int>("Year"), period).number(table.keyColumn());
    return newest != receipt.number(table.keyColumn());
}

std::optional<Id> ReceiptNumbers::nextMiscellaneous(Id owner, int year) const
{
    const int issued = int(db::count(table.name, ofPeriod(ownerColumn, owner, year, miscellaneousPeriod)));
    const int block = issued / issuesPerPeriod;
    if (block >= miscellaneousBlocks)
        return std::nullopt;
    if (issued % issuesPerPeriod == 0)
        return first(owner, year, miscellaneousPeriod + block);
    return reissued(latest(owner, year, miscellaneousPeriod).number(table.keyColumn()));
}

Id ReceiptNumbers::nextSerial(int year) const
{
    return db::queryValue(Sql("SELECT ?", nextSerialExpression(year))).number();
}

Sql ReceiptNumbers::nextSerialExpression(int year) const
{
    // Not MAX: where PostgreSQL expects few rows, as in a year that it has no statistics of yet, it reads them all.
    const QString last =
        QString("SELECT Radif FROM %1 WHERE Year = ? AND Radif IS NOT NULL ORDER BY Radif DESC LIMIT 1")
            .arg(table.name);
    return Sql("COALESCE((" + last + "), 0) + 1", year);
}
