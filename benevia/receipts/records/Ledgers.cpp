#include "receipts/records/Ledgers.h"

#include "core/VRVar.h"
#include "db/Database.h"
#include "donors/records/Names.h"
#include "donors/records/PersonLib.h"

namespace {

const std::vector<db::KeyOf> ledgerKeys{{"PersonAcc", "PersonAccId"}, {"MamorAcc", "MamorAccId"}};

} // namespace

Sql ledgerKeyColumns()
{
    return db::nextBranchKeyColumns(ledgerKeys);
}

void postToLedgers(const LedgerEntry& entry, const db::Row& keys)
{
    const db::Columns shared{
        {"BranchId", CurrentBranchId}, {"AccTypeId", entry.line},
        {"ID", entry.receipt},         {"GroupID", entry.group},
        {"Amount", entry.amount},      {"Date", entry.date},
        {"Year", entry.year},          {"Babat", entry.babat},
        {"Cmnt", entry.comment},       {"CreateInfo", TLib::UserInfo()},
        {"EditInfo", entry.editInfo},
    };
    if (!entry.agent && !keys) {
        db::insert("PersonAcc", shared + db::Columns{{"PersonAccId", NewPersonAccId()}, {"PersonId", entry.donor}});
        return;
    }
    const std::vector<Id> next = keys ? db::branchKeysIn(keys, ledgerKeys) : db::nextBranchKeys(ledgerKeys);
    db::insert("PersonAcc", shared + db::Columns{{"PersonAccId", next[0]}, {"PersonId", entry.donor}});
    if (entry.agent)
        db::insert("MamorAcc", shared + db::Columns{{"MamorAccId", next[1]}, {"MamorId", entry.agent}});
}

void removeFromLedgers(AccType line, Id receipt)
{
    for (const char* ledger : {"PersonAcc", "MamorAcc"})
        db::remove(ledger, Sql("ID = ? AND AccTypeId = ?", receipt, line));
    db::remove("Etebary", Sql("GhabzId = ? AND AccTypeId = ?", receipt, line));
}

QString movedToAnotherAgentText(Id receipt, Id agent, const QString& notDone)
{
    return "قبض " + QString::number(receipt) + " در این میان به مامور " + names::agent.orMissing(agent) +
           " منتقل شده است و " + notDone + ".";
}

void refuseForAnotherAgent(Id receipt, Id agent, const QString& notDone)
{
    throw Refusal(movedToAnotherAgentText(receipt, agent, notDone));
}

void moveDonorLedger(AccType line, Id group, Id from, Id to)
{
    db::update("PersonAcc", {{"PersonId", to}},
               Sql("GroupID = ? AND AccTypeId = ? AND PersonId = ?", group, line, from));
}
