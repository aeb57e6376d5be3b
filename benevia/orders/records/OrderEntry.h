#pragma once

#include "orders/records/OrderClass.h"
#include "orders/records/OrderGhabzClass.h"

/// The `TableIdName` of what is logged about an order receipt.
inline constexpr auto OrderReceiptLogName = "قبض تاج گل";

/// What the order entry writes. Each write is one operation with its log row, and tells the user itself what went
/// wrong.
namespace orders {

/// What the clerk says of one ordered product.
struct Wish {
    Id product = 0;
    QString giver;
    QString addressee;
    Rials price = 0;
    bool sendForHafteh = false;
};

/// Whether a change is noted in the log, and sends an order that has moved on back to registered with a line in its
/// history.
enum class Tracked { No, Yes };

// These two answer the key of the new order.
std::optional<Id> add(Id receipt, Id ceremony, const Wish& wish);
/// The same product, price and fee for another giver.
std::optional<Id> copy(Id order, const QString& giver);
/// Stores what the clerk changed of `order` as it was read when the entry opened.
Outcome change(TOrder order, const Wish& wish, Tracked tracked);
Outcome remove(Id order);

/// Stores the receipt's fields, gives `ceremony` to its orders (companions stay on theirs), and marks the donor as an
/// orderer. `Babat` must be that ceremony's caption; `formerCaption` is the caption of the one that the orders had.
Outcome complete(TOrderGhabz receipt, Id ceremony, const QString& formerCaption, Tracked tracked);

/// Deletes a receipt that the clerk gives up, if it is stored. Refused when it has meanwhile been paid or voided.
Outcome discard(Id receipt);

/// Whether the giver of another order for that ceremony contains this text.
bool hasLikeGiver(Id ceremony, const QString& giver, Id exceptOrder);
bool hasGiver(Id ceremony, const QString& giver);

// A ceremony as a receipt's purpose, for a row of `ceremonies::read()`. The long one also has the weekday.
QString longCaption(const db::Row& ceremony);
QString compactCaption(const db::Row& ceremony);

} // namespace orders
