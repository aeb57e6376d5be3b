#pragma once

#include "frame/records/AccType.h"
#include "frame/records/Payment.h"
#include "receipts/records/ReceiptTable.h"
#include "support/Fixtures.h"

/// A small office in which every automatic SMS is switched on.
class RecordsTest : public DatabaseTest {
protected:
    RecordsTest();

    static constexpr Id donor = 101, otherDonor = 201;
    static constexpr Id agent = 1, otherAgent = 2;
    static constexpr Id street = 1, otherStreet = 2;
    static constexpr Id removalReason = 1;
    const Payment payment{1, "نقد", 1, "1405/10/01"};

    /// Every row of the tables that an operation may write.
    static QStringList snapshot();
    /// Fails the first statement of `operation`, then the second, and so on: each time it must report the failure
    /// and leave everything as it was. In the end it has been done, once.
    void expectAllOrNothing(const std::function<Outcome()>& operation);

    /// "field|old|new" of each `LogData` row, and "work|action|key" of each `Log` row.
    static QStringList loggedChanges();
    static QStringList loggedActions();
};

/// An operation on a receipt that is loaded afresh: `calling(&TGholakGhabz::Enteghal, agent)`.
template <class Receipt, class... Arguments>
std::function<Outcome(Id)> calling(Outcome (Receipt::*operation)(Arguments...) const,
                                   std::decay_t<Arguments>... arguments)
{
    return [=](Id id) { return (Receipt(id).*operation)(arguments...); };
}

/// What the checks need to know of a line's receipts.
struct ReceiptLine {
    ReceiptTable table;
    AccType line;
    Value paidState;
    /// Makes a new receipt that has an agent and can be paid.
    std::function<Id()> issue;
    std::function<Outcome(Id)> pay;
    /// What `ledgerRows` must give for a paid receipt.
    QStringList paidRows;
};

/// The promises that the receipts of all five lines keep.
class ReceiptTest : public RecordsTest {
protected:
    struct Operation {
        const char* name;
        std::function<Outcome(Id)> run;
    };
    /// One line of a state table.
    struct Transitions {
        int state;
        /// Brings a receipt just issued into that state; nothing if it is in it.
        std::function<Outcome(Id)> reach;
        /// For each operation the state that it leads to, or "-" where it is refused: "4 - 2".
        QString expected;
    };

    /// Runs every operation on a receipt in every state. A refusal must change nothing, and only a paid receipt
    /// may have ledger rows, or a collection date in the view of all receipts.
    void expectStateTable(const ReceiptLine& line, const std::vector<Operation>& operations,
                          const std::vector<Transitions>& table);
    /// Eight processes pay the same receipts at once.
    void expectEachPaidOnce(const ReceiptLine& line);
    /// A process is killed in the middle of a batch of payments, again and again, each time one statement later.
    void expectKillsLeaveLedgersWhole(const ReceiptLine& line);
    /// The `first` receipt of a period, set aside (cancelled or voided) and issued again, may not come back beside
    /// the second, nor once that is set aside too; the newest may.
    void expectOneLiveReceiptPerPeriod(Id first, const std::function<Outcome()>& issue,
                                       const std::function<Outcome(Id)>& setAside,
                                       const std::function<Outcome(Id)>& giveBack);

    /// "donor|PersonId|Amount|Date|Year|Babat|Cmnt", and then the same for "agent|MamorId".
    static QStringList ledgerRows(AccType line, Id receipt);
};
