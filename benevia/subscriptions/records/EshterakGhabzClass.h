#pragma once

#include "frame/records/Payment.h"
#include "receipts/records/ReceiptNumbers.h"

enum class EshterakGhabzState { Issued = 1, Printed, Declined, Paid, Cancelled, PayLater };

/// A receipt of a subscription: `TEshterakGhabz(number).PardakhtGhabz(payment)`.
///
/// Each operation is one transaction and tests the state that is stored. Where that does not allow it, the outcome
/// is `Refused` without a message, which the screen words; a failure has already been shown.
class TEshterakGhabz {
public:
    using State = ::EshterakGhabzState;
    static constexpr ReceiptTable table{.name = "EshterakGhabz", .stamped = true};
    static constexpr ReceiptNumbers numbers{table, "EshterakId", 7};

    /// An unknown number leaves every field empty. Throws `DatabaseError`.
    explicit TEshterakGhabz(Id id);

    /// Issues a subscription's receipt for one period. Refused while the period has one that is not cancelled,
    /// with a message only if the street or the agent has changed since.
    static Outcome InsertGhabz(const QString& GDate, int GMonthTypeId, int GYear, Id GEshterakId, Id GMatnId,
                               Id GMamorId);
    /// Issues a receipt outside the schedule; a subscription can have 90 in a year.
    static Outcome InsertGhabzMoredi(const QString& GDate, int GYear, Id GEshterakId, Id GMatnId, Id GMamorId,
                                     Rials GAmount, const QString& GBabat);
    static Id NewGhabzRadif(int ThisYear);
    /// The amount that ends the comment of a declined or cancelled receipt; 0 for none.
    static Rials CutAmountStr(const QString& str);

    // For a receipt that is open: issued, printed or to be paid later.

    /// Pays it, and posts it to both ledgers, for the donor of its subscription as he is stored now. Refused, with a
    /// message, when another computer has meanwhile given it to another agent than the one it was loaded with.
    Outcome PardakhtGhabz(const Payment& payment) const;
    /// The same for a receipt as a list showed it, with `agent`, without loading it.
    static Outcome payAsListed(Id receipt, Id agent, const Payment& payment);
    /// Declines it.
    Outcome NoPardakhtGhabz() const;
    /// Cancels it.
    Outcome EbtalGhabz() const;
    /// Hands it to another agent. Refused for the one that it has.
    Outcome EnteghalGhabz(Id NewMamorId) const;

    /// Marks an issued or printed receipt as to be paid later.
    Outcome PayFutureGhabz() const;
    /// Takes it back to printed: a payment leaves the ledgers and the donor's credit, a declined or cancelled
    /// receipt regains its amount. Done, with no change, for an issued or printed one; refused for a cancelled one
    /// whose period has been issued again.
    Outcome ReturnGhabz() const;
    /// In any state. Refused for the street that it has.
    Outcome ChangeStreet(Id NewStreetId) const;

    // As loaded: the operations do not refresh them.
    Id GhabzId; ///< 0 when there is no such receipt.
    Id EshterakId;
    Id PersonId;
    QString Ehdakonandeh;
    State GhabzStateId;
    bool Del;
    QString Date;
    int Year;
    int MonthTypeId;
    Id GhabzTypeId;
    Rials Amount;
    Id MamorId;
    Id StreetId;
    qint64 StreetRadif;
    QString Name, Family, Address, Tell, Mobile, Babat, Cmnt;
    Id MatnId;
    qint64 PrintRadif;
    qint64 PrintNo;
    QString PrintDate;
    Id PardakhtTypeId;
    Id VosoolUserId;
    Id ShenasehPardakht;

    // The names behind the keys, each looked up when asked for.
    QString GhabzState() const;
    QString MonthType() const;
    QString GhabzType() const;
    QString Mamor() const;
    QString Street() const;
    QString Matn() const;
    QString PardakhtType() const;
};
