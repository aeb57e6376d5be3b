#pragma once

#include "boxes/records/BoxCount.h"

inline constexpr auto BatchIsFinalText = "دسته قبض قطعی شده و قابل تغییر نیست";

/// Receipts that go out to be emptied together and are counted together: a `GholakGroup` with its details.
///
/// Each change tests the state that is stored, and explains its own refusal.
class CountingBatch {
public:
    enum class State { Open = 1, HandedOut, Counted };

    /// What a clerk's page showed of it: its state, and the rows of details().
    struct Shown {
        State state;
        db::Table details;
    };
    /// A receipt that postCounts() did not count, and why; without a reason, its state did not allow it.
    struct Uncounted {
        Id receipt;
        QString why;
    };

    explicit CountingBatch(Id key) : key(key) {}
    /// Opens a new one today. Throws.
    static CountingBatch open();
    /// Newest first, with GholakGroupStateName, the user's name `UserStr` and the number of `Receipts`.
    static Sql list(const Sql& where = {});

    Id id() const { return key; }
    /// Its row of list(), or the missing row.
    db::Row header() const;
    State state() const;
    /// The details in the order of their keys. Each has its own agent's name as MamorTakhlieh, and of its receipt
    /// Radif, PersonId, TahvilGirandeh, the state, the box and the agent who holds it, ReceiptMamorId.
    Sql details(Qt::SortOrder order = Qt::AscendingOrder) const;

    // While it is open.

    Outcome add(Id receipt, Id agent) const;
    Outcome takeOut(Id receipt) const;
    /// With its details.
    Outcome remove() const;
    /// Hands each receipt to its detail's agent and marks it as emptied, as far as its state allows. Should it break
    /// off, one message says which receipts are left for the next try. `shown` is the state that the clerk saw:
    /// if another computer has handed it out since, he is told so, and not that it is final.
    Outcome handOut(State shown) const;

    // Once it is handed out.

    /// Writes a count into the receipt's details, in whichever batches they lie. The receipt is not changed.
    static Outcome note(Id receipt, const BoxCount& count);
    /// Counts each receipt, today, with its detail's amount, once: one counted with that amount already, here or on
    /// another computer, is left as it is. A detail without a count gives 0, unless its receipt has been counted
    /// elsewhere. The receipts that cannot be counted are added to `refused`, among them one that another computer
    /// has given to another agent than the page showed. Should it break off, one message says how many were posted
    /// and which were not, and posting again finishes it. Should another computer finalise it meanwhile, or since the
    /// page showed it, the clerk is told just that.
    Outcome postCounts(const Shown& shown, std::vector<Uncounted>& refused) const;

private:
    Sql isThis() const { return equals("GholakGroupId", key); }
    Sql isDetail(Id receipt) const { return allOf({isThis(), equals("GholakGhabzId", receipt)}); }
    void require(State expected, const QString& otherwise = BatchIsFinalText) const;
    /// What the message of a walk that broke off says.
    struct Walk {
        const char* done;      ///< With the number done, and the number of details.
        const char* left;      ///< Heads the receipts not done.
        const char* again;     ///< That finalising again does the rest.
        const char* elsewhere; ///< That another computer has just finalised it, and nothing was done twice.
    };
    /// Runs `step` for each detail, as an operation of its own. A failure stops that, says so in one message, and
    /// leaves the batch in `from`. Refused, with `words.elsewhere`, for a batch that the clerk was `shown` in `from`
    /// and another computer has taken to `to`.
    Outcome advance(State shown, State from, State to, const Walk& words,
                    const std::function<void(const db::Row&)>& step) const;

    Id key;
};
