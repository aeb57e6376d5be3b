#pragma once

#include "receipts/records/ReceiptNumbers.h"

enum class GholakGhabzState { Issued = 1, Printed, Emptied, EmptyLater, Voided, Declined, Counted };

/// The receipt of one emptying of a box: `TGholakGhabz(number).Shomaresh(amount, date, comment)`.
///
/// Each operation is one transaction and tests the state that is stored. Where that does not allow it, the outcome
/// is `Refused` without a message, which the screen words; a failure has already been shown.
class TGholakGhabz {
public:
    using State = GholakGhabzState;
    static constexpr ReceiptTable table{.name = "GholakGhabz", .stamped = true};
    static constexpr ReceiptNumbers numbers{table, "GholakId", 8};

    /// An unknown number leaves every field empty. Throws `DatabaseError`.
    explicit TGholakGhabz(Id id);
    /// The receipt as a list showed it with the agent `MamorId`: an operation that tests the agent then refuses one
    /// that another computer has given to another agent since it was listed.
    static TGholakGhabz listedWith(Id id, Id MamorId);

    /// Issues a box's receipt for one period. Refused, with a message, while the period has one that is not
    /// voided; and without one for a box that is not placed.
    static Outcome CreateGhabz(const QString& Date, int month, int Year, Id gholakId, Id PersonId, Id MatnId,
                               Id MamorId);
    /// Issues a receipt outside the schedule, already counted; a box can have 90 in a year.
    static Outcome CreateGhabzMoredi(const QString& Date, int Year, Id gholakId, Id PersonId, Id MatnId, Id MamorId,
                                     Rials Amount, const QString& Babat);
    static Id NewGholakGhabzRadif(int ThisYear);
    /// Gives the receipts that a box's donor `from` was issued, in any state, to the donor `to`, with what their
    /// counts have posted to his account: those still to be counted, as much as the counted ones and those that a
    /// return may bring back. Their messages that still wait go to him too, or are withdrawn, as
    /// `smsqueue::followDonor` says; answers how many were withdrawn. A step of the placement's donor change.
    static int moveToDonor(Id box, Id from, Id to);
    /// The wording of period `mah`, of period type `doreh`, in year `sal`.
    static QString Babat(int mah, int doreh, int sal);

    // For a receipt that is open: issued, printed or to be emptied later.

    /// Marks it as emptied today.
    Outcome Takhlieh() const;
    /// Voids it.
    Outcome Ebtal() const;
    /// Declines it.
    Outcome Cancel() const;

    /// Counts an open or emptied receipt, posts it to both ledgers and retires a single-use box. On a receipt that
    /// was loaded as counted it corrects the count, and tells the donor only of another amount; one that somebody
    /// else has counted since is refused. So is, with a message, one that another computer has given to another agent
    /// than `fMamorId` meanwhile.
    Outcome Shomaresh(Rials Amount, const QString& Date, const QString& Cmnt) const;
    /// Marks an issued or printed receipt as to be emptied later.
    Outcome TakhliehInFuture() const;
    /// Hands an issued, printed or declined receipt to another agent. Refused for the one that it has.
    Outcome Enteghal(Id NewMamorId) const;
    /// Takes it back to printed; a count leaves the ledgers. Done, with no change, for an issued or printed one;
    /// refused for a voided one whose period has been issued again.
    Outcome Return() const;
    /// In any state. Refused for the street that it has.
    Outcome ChangeStreet(Id NewStreetId) const;

    // As loaded: the operations do not refresh them.
    Id fGhabzId; ///< 0 when there is no such receipt.
    Id fGholakId;
    Id fPersonId;
    State fGholakGhabzStateId;
    bool fDel;
    QString fDate;
    int fYear;
    int fMonthTypeId;
    Id fTakhliehTypeId;
    Rials fAmount;
    Id fMamorId;
    Id fStreetId;
    qint64 fStreetRadif;
    QString fName, fFamily, fAddress, fTell, fMobile, fBabat, fCmnt;
    Id fMatnId;
    qint64 fPrintRadif;
    qint64 fPrintNo;
    QString fPrintDate;
    QString fTakhliehDate;
    Id fVosoolUserId;
    Id fShenasehPardakht;

    // The names behind the keys, each looked up when asked for.
    QString fGholakGhabzState() const;
    QString fMonthTypeName() const;
    QString fTakhliehType() const;
    QString fMamor() const;
    QString fStreet() const;
    QString fMatn() const;
    /// Of the box's active placement.
    QString fTahvilGirandeh() const;

private:
    static void retireIfSingleUse(Id box);
};
