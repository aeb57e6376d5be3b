#include "agents/records/AgentAccount.h"

#include "core/SolarUtl.h"
#include "db/Edits.h"

Sql AgentAccount::rowsOf(const QString& ledger) const
{
    return allOf({equals(ledger + ".AccTypeId", line), receiptsOf(ledger)});
}

Sql AgentAccount::receiptsOf(const QString& table) const
{
    return allOf({equals(table + ".MamorId", agent), equals(table + ".Year", year)});
}

namespace accounts {
namespace {

Sql sumOf(const QString& ledger, const AgentAccount& account)
{
    return Sql("(SELECT CAST(SUM(Amount) AS BIGINT) FROM " + ledger + " WHERE ?)", account.rowsOf(ledger));
}

db::Columns columnsOf(const Deposit& deposit)
{
    return {{"Date", deposit.date},
            {"Year", solarYearOf(deposit.date)},
            {"Amount", deposit.amount},
            {"PardakhtTypeId", deposit.method},
            {"Cmnt", deposit.comment}};
}

} // namespace

Balance balance(const AgentAccount& account)
{
    const db::Row sums =
        db::queryRow(Sql("SELECT ? AS Collected, ? AS Deposited", sumOf("MamorAcc", account), sumOf("Variz", account)));
    return {sums.number("Collected"), sums.number("Deposited")};
}

db::Row ledgerRow(Id key)
{
    return db::queryRow(Sql("SELECT MamorAcc.*, MamorName, MamorFamily, AccTypeName FROM MamorAcc"
                            " LEFT JOIN Mamor USING (MamorId) LEFT JOIN AccType USING (AccTypeId) WHERE MamorAccId = ?",
                            key));
}

Sql collections(const AgentAccount& account, const Sql& where)
{
    return Sql("SELECT Date, Babat, Cmnt, Year, CAST(SUM(Amount) AS BIGINT) AS SumAmount FROM MamorAcc WHERE ?"
               " GROUP BY Date, Babat, Cmnt, Year ORDER BY Date, MIN(MamorAccId)",
               allOf({account.rowsOf("MamorAcc"), where}));
}

Sql deposits(const AgentAccount& account, const Sql& where)
{
    const Sql everybodys("Variz.AccTypeId = ? AND Variz.Year = ?", account.line, account.year);
    return Sql("SELECT Variz.*, PardakhtTypeName FROM Variz LEFT JOIN PardakhtType USING (PardakhtTypeId)"
               " WHERE ? ORDER BY Variz.Date, VarizId",
               allOf({account.agent == 0 ? everybodys : account.rowsOf("Variz"), where}));
}

Id addDeposit(AccType line, Id agent, const Deposit& deposit)
{
    return db::insertAtBranch("Variz", "VarizId",
                              columnsOf(deposit) + db::Columns{{"AccTypeId", line}, {"MamorId", agent}});
}

void changeDeposit(const db::Row& shown, const Deposit& deposit)
{
    static const db::FieldNames names{{"Date", "تاریخ واریز"},
                                      {"Year", "تاریخ واریز"},
                                      {"Amount", "مبلغ واریز"},
                                      {"PardakhtTypeId", "نحوه واریز"},
                                      {"Cmnt", "شرح واریز"}};
    const db::Columns entered = columnsOf(deposit);
    db::updateEdits({"Variz", "VarizId", shown["VarizId"], DepositGoneText},
                    {db::valuesIn(shown, entered), entered, names});
}

void removeDeposit(Id key)
{
    db::remove("Variz", equals("VarizId", key));
}

} // namespace accounts
