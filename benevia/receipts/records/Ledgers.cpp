#include "receipts/records/Ledgers.h"

#include "core/VRVar.h"
#include "db/Database.h"
#include "donors/records/PersonLib.h"

void postToLedgers(const LedgerEntry& entry)
{
    const db::Columns shared{
        {"BranchId", CurrentBranchId}, {"AccTypeId", entry.line},
        {"ID", entry.receipt},         {"GroupID", entry.group},
        {"Amount", entry.amount},      {"Date", entry.date},
        {"Year", entry.year},          {"Babat", entry.babat},
        {"Cmnt", entry.comment},       {"CreateInfo", TLib::UserInfo()},
        {"EditInfo", entry.editInfo},
    };
    if (!entry.agent) {
        db::insert("PersonAcc", shared + db::Columns{{"PersonAccId", NewPersonAccId()}, {"PersonId", entry.donor}});
        return;
    }
    const std::vector<Id> keys = db::nextBranchKeys({{"PersonAcc", "PersonAccId"}, {"MamorAcc", "MamorAccId"}});
    db::insert("PersonAcc", shared + db::Columns{{"PersonAccId", keys[0]}, {"PersonId", entry.donor}});
    db::insert("MamorAcc", shared + db::Columns{{"MamorAccId", keys[1]}, {"MamorId", entry.agent}});
}

void removeFromLedgers(AccType line, Id receipt)
{
    for (const char* ledger : {"PersonAcc", "MamorAcc"})
        db::remove(ledger, Sql("ID = ? AND AccTypeId = ?", receipt, line));
    db::remove("Etebary", Sql("GhabzId = ? AND AccTypeId = ?", receipt, line));
}

void moveDonorLedger(AccType line, Id group, Id from, Id to)
{
    db::update("PersonAcc", {{"PersonId", to}},
               Sql("GroupID = ? AND AccTypeId = ? AND PersonId = ?", group, line, from));
}
