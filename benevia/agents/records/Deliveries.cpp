#include "agents/records/Deliveries.h"

#include "donors/records/Lookups.h"
#include "donors/records/Names.h"

namespace deliveries {

Sql receipts(const DeliveryLine& line, const AgentAccount& account, const Sql& where)
{
    return Sql(QString(R"(SELECT %1.*, %2 AS PersonFullName, %1StateName AS StateName, PardakhtTypeName FROM %1
                          LEFT JOIN Person ON Person.PersonId = %1.PersonId
                          LEFT JOIN PardakhtType ON PardakhtType.PardakhtTypeId = %1.PardakhtTypeId
                          LEFT JOIN %1State ON %1State.%1StateId = %1.%1StateId
                          WHERE ? ORDER BY %1Id)")
                   .arg(line.table.name, nameAndFamily("Person")),
               allOf({account.receiptsOf(line.table.name), where}));
}

Sql receiptsByState(const DeliveryLine& line, const AgentAccount& account)
{
    // Older receipts were stored without their amount at issue.
    return Sql(QString(R"(SELECT %1StateId AS StateId, %1StateName AS StateName, COUNT(*) AS COUNT_GhabzId,
                                 CAST(SUM(Amount) AS BIGINT) AS SUM_Amount,
                                 CAST(SUM(COALESCE(NULLIF(AmountCreate, 0), Amount)) AS BIGINT) AS SUM_AmountCreate
                          FROM %1 LEFT JOIN %1State USING (%1StateId)
                          WHERE ? GROUP BY %1StateId, %1StateName ORDER BY %1StateId)")
                   .arg(line.table.name),
               account.receiptsOf(line.table.name));
}

Outcome payAsListed(const DeliveryLine& line, const db::Row& listed, const Payment& payment)
{
    if (listed.number(line.stateColumn()) != Id(DeliveryState::InCollection))
        return Outcome::Refused;
    return operation([&]() -> Outcome {
        DeliveryReceipt receipt(line, listed.number(line.keyColumn()));
        if (receipt.state() != DeliveryState::InCollection || receipt.MamorId != listed.number("MamorId"))
            return Outcome::Refused;
        return receipt.PaidGhabz(payment);
    });
}

Sql ledger(const DeliveryLine& line, const AgentAccount& account, const Sql& where)
{
    return Sql(QString(R"(SELECT MamorAcc.*, %1.PersonId, %2 AS PersonFullName, %3 AS MamorFullName FROM MamorAcc
                          LEFT JOIN %1 ON %1.%1Id = MamorAcc.ID
                          LEFT JOIN Person ON Person.PersonId = %1.PersonId
                          LEFT JOIN Mamor ON Mamor.MamorId = MamorAcc.MamorId
                          WHERE ? ORDER BY MamorAccId)")
                   .arg(line.table.name, nameAndFamily("Person"), agentName()),
               allOf({account.rowsOf("MamorAcc"), where}));
}

Sql ledgerTotal(const AgentAccount& account)
{
    return Sql("SELECT Year, COUNT(*) AS COUNT_MamorAccId, CAST(SUM(Amount) AS BIGINT) AS SUM_Amount FROM MamorAcc "
               "WHERE ? GROUP BY Year",
               account.rowsOf("MamorAcc"));
}

} // namespace deliveries
