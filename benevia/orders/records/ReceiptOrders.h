#pragma once

#include "db/Database.h"

#include <map>

/// The two ceremony types that the program relies on.
enum class CeremonyKind { Main = 1, SeventhDay = 2 };

/// The seventh-day ceremony of the same owner (his first, if he has several); 0 if there is none or `ceremony` is
/// not a main one.
Id seventhDayCeremonyOf(Id ceremony);

/// The stored orders of one receipt.
///
/// An order flagged `SendForHafteh` has a companion: a copy at price 0 on a seventh-day ceremony. No column links
/// the two; they are paired by giver and product, then the rest in order; each companion belongs to one order.
class ReceiptOrders {
public:
    explicit ReceiptOrders(Id OrderGhabzId);

    /// Every column of `ProductOrder`, and `CeremonyTypeId`; by key, companions included.
    const db::Table& rows() const { return rows_; }

    /// 0 for none.
    Id companionOf(Id order) const;
    /// The flagged order of a companion; 0 for any other order.
    Id orderOf(Id companion) const;
    bool isCompanion(Id order) const { return orderOf(order) != 0; }
    /// Whether one of rows() is a free order on a seventh-day ceremony, paired or not.
    static bool couldBeCompanion(const db::Row& order);

    /// The receipt's ceremony: that of its first order that is no companion. 0 without orders.
    Id ceremony() const;

    Rials fees() const { return rows_.sum("SendForHaftehPrice"); }
    /// The prices and the fees: what the receipt bills.
    Rials total() const { return rows_.sum("ProductPrice") + fees(); }
    /// The receipt's `Amount`, `AmountCreate` and `Number`.
    db::Columns receiptTotals() const;

    /// What one row of `ProductOrder` costs: its price and, if flagged, its fee.
    static Rials chargeOf(const db::Row& order);

private:
    void pairBy(std::initializer_list<const char*> sharedColumns);

    db::Table rows_;
    std::map<Id, Id> companions_;
};
