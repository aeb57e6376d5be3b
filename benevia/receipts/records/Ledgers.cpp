#include "receipts/records/Ledgers.h"

#include "core/VRVar.h"
#include "db/Database.h"
#include "donors/records/Names.h"
#include "donors/records/PersonLib.h"

#include <map>

namespace {

const std::vector<db::KeyOf> ledgerKeys{{"PersonAcc", "PersonAccId"}, {"MamorAcc", "MamorAccId"}};

/// A ledger's row: its key, and the donor or agent whose account it is.
struct Ledger {
    const char* table;
    const char* keyColumn;
    const char* ownerColumn;
};

constexpr Ledger donors{"PersonAcc", "PersonAccId", "PersonId"}, agents{"MamorAcc", "MamorAccId", "MamorId"};

/// Written once for each ledger, since a batch posts thousands of receipts: each row puts its own values in the place
/// of these.
const Sql& insertInto(const Ledger& ledger)
{
    static std::map<QString, Sql> written;
    if (const auto known = written.find(ledger.table); known != written.end())
        return known->second;
    const QString columns = QString("BranchId, AccTypeId, ID, GroupID, Amount, Date, Year, Babat, Cmnt, CreateInfo,"
                                    " EditInfo, %1, %2")
                                .arg(ledger.keyColumn, ledger.ownerColumn);
    Sql statement("INSERT INTO " + QString(ledger.table) + " (" + columns + ") VALUES (?)",
                  listOf(std::vector<Value>(columns.count(',') + 1)));
    return written.emplace(ledger.table, std::move(statement)).first->second;
}

void post(const Ledger& ledger, const LedgerEntry& entry, const QString& stamp, Id key, const Value& owner)
{
    db::execute(insertInto(ledger).withFirstValues({CurrentBranchId, entry.line, entry.receipt, entry.group,
                                                    entry.amount, entry.date, entry.year, entry.babat, entry.comment,
                                                    stamp, entry.editInfo, key, owner}));
}

} // namespace

Sql ledgerKeyColumns()
{
    return db::nextBranchKeyColumns(ledgerKeys);
}

void postToLedgers(const LedgerEntry& entry, const db::Row& keys)
{
    const QString stamp = TLib::UserInfo();
    if (!entry.agent && !keys) {
        post(donors, entry, stamp, NewPersonAccId(), entry.donor);
        return;
    }
    const std::vector<Id> next = keys ? db::branchKeysIn(keys, ledgerKeys) : db::nextBranchKeys(ledgerKeys);
    post(donors, entry, stamp, next[0], entry.donor);
    if (entry.agent)
        post(agents, entry, stamp, next[1], *entry.agent);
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
