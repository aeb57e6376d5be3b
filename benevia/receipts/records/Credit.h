#pragma once

#include "frame/records/AccType.h"
#include "frame/records/Payment.h"

#include <functional>
#include <optional>

/// The donors' credit (`Etebary`): money paid in on account, and the receipts paid from it.
/// Returning a receipt to collection gives its credit back.
namespace credit {

/// Nothing for a donor who has no credit account.
std::optional<Rials> balance(Id donor);

Outcome payIn(Id donor, Rials amount, const QString& date, Id method);
inline constexpr auto onlyPayInsText = "فقط پرداخت های علی الحساب قابل حذف است";

/// Deletes money paid in, even if it has been spent. Refused, with `onlyPayInsText`, for a debit or a row that is gone.
Outcome removePayIn(Id EtebaryId);

/// A receipt that is to be paid from its donor's credit.
struct Charge {
    AccType line;
    Id receipt = 0; ///< Its key.
    QString withoutAccount = "امکان وصول از حساب اعتباری وجود ندارد";
    std::optional<QString> comment = {}; ///< Of the debit.
};

/// What a receipt records of being paid from the credit, today and by this user.
Payment payment();

/// Done if the receipt is not collected yet and the balance covers it; otherwise it tells the user why not.
Outcome covers(const Charge& charge);
/// Tests the balance, lets `payReceipt` pay, and writes the debit: all or nothing.
///
///     credit::pay({AccType::Order, id}, [&] { return TOrderGhabz(id).PaidGhabz(credit::payment()); });
Outcome pay(const Charge& charge, const std::function<Outcome()>& payReceipt);

} // namespace credit
