#pragma once

#include "receipts/records/EntryRecord.h"

/// How far an ordered product has come, in the order of the work.
enum class ProductOrderState { Registered = 4, InPreparation = 5, Printed = 0, Installed = 1, Sent = 2, Returned = 3 };

/// One product ordered for a ceremony. Saving and deleting it also keep its seventh-day companion (see
/// `ReceiptOrders`) and its receipt's amount and count, in the same transaction.
class TOrder : public EntryRecord {
public:
    explicit TOrder(Id id = -1);

    Id OrderGhabzId = 0;
    Id ProductId = 0;
    Id CeremonyId = 0;
    QString PersonName;    ///< The giver, written on the product.
    QString ArzeTasliatBe; ///< To whom it is addressed.
    Rials ProductPrice = 0;
    Rials SendForHaftehPrice = 0; ///< The seventh-day fee; stored only with the flag.
    ProductOrderState ProductOrderStateId = ProductOrderState::Registered;
    QString OldProductOrderStateStr; ///< The changes made after it was prepared, a line each.
    Id MamorId = 0;                  ///< Who delivers it.

    Id ProductOrderId() const { return id(); }

    /// Whether the product goes again to the owner's seventh-day ceremony.
    bool SendForHafteh() const { return sendForHafteh_; }
    /// Sets the flag and the fee. Set `CeremonyId` first: without a seventh-day ceremony to it, nothing changes.
    void SetSendForHafteh(bool send);

    /// Stores what was changed since the order was read, and creates, updates or deletes its companion. Refused
    /// once the receipt is paid or void, or when another computer has changed one of those fields since.
    Outcome saveChanges();

    /// The entry's delete: the order and its companion go, the receipt stays. Deleting a companion takes the
    /// flag and the fee from its order. Refused like a save.
    Outcome remove();
    /// The work list's delete, in any state of the receipt: its `Amount` is lowered by what the order cost (for a
    /// companion, its order's fee), and with its last order the receipt itself is removed with its ledger rows.
    /// Refused for a charged order of a paid receipt that has others, whose ledger rows would no longer agree.
    Outcome withdraw();

private:
    /// Reads the columns that other screens change too.
    void readProgress();
    db::Columns columnsSharedWithCompanion() const;
    /// For `order` as it is stored.
    void addCompanion(Id receipt, const db::Row& order) const;
    /// Erases the order with its companion. A companion takes the flag and the fee from its order: the fee is given.
    Rials eraseWithCompanion(Id receipt) const;

    bool sendForHafteh_ = false;
};
