#include "receipts/records/Ledgers.h"

#include "core/VRVar.h"
#include "db/Database.h"

void postToLedgers(const LedgerEntry& entry)
{
    const db::Columns shared{
        {"AccTypeId", entry.line},    {"ID", entry.receipt},   {"GroupID", entry.group},
        {"Amount", entry.amount},     {"Date", entry.date},    {"Year", entry.year},
        {"Babat", entry.babat},       {"Cmnt", entry.comment}, {"CreateInfo", TLib::UserInfo()},
        {"EditInfo", entry.editInfo},
    };
    db::insertAtBranch("PersonAcc", "PersonAccId", shared + db::Columns{{"PersonId", entry.donor}});
    if (entry.agent)
        db::insertAtBranch("MamorAcc", "MamorAccId", shared + db::Columns{{"MamorId", entry.agent}});
}

void removeFromLedgers(AccType line, Id receipt)
{
    for (const char* ledger : {"PersonAcc", "MamorAcc"})
        db::remove(ledger, Sql("ID = ? AND AccTypeId = ?", receipt, line));
}

void moveDonorLedger(AccType line, Id group, Id from, Id to)
{
    db::update("PersonAcc", {{"PersonId", to}},
               Sql("GroupID = ? AND AccTypeId = ? AND PersonId = ?", group, line, from));
}

void removeCreditDebit(AccType line, Id number, std::optional<Id> donor)
{
    db::remove("Etebary",
               allOf({Sql("ID = ? AND AccTypeId = ?", number, line), donor ? equals("PersonId", donor) : Sql()}));
}
