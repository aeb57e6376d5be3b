#pragma once

#include "db/Database.h"

/// What one user collected on one day, over all the lines.
struct Shift {
    QString day;
    Id user = 0;
};

/// Whatever is empty or NULL does not narrow.
struct ShiftCriteria {
    QString from;
    QString to;
    Value user;
    Value method;
};

namespace shifts {

/// The receipts collected between the dates, by day, user and payment method. Each has the accounting codes `Kol`,
/// `Moien` and `Tafsily` twice: after "PardakhtType" and after "Hesab".
Sql receipts(const ShiftCriteria& criteria);
/// The shifts in which those receipts were collected, by day and by the user's family.
std::vector<Shift> within(const ShiftCriteria& criteria);
/// The receipts of one shift, paid by `method` unless that is NULL.
db::Table receiptsOf(const Shift& shift, const Value& method);

// The summaries go by the date on which a receipt was issued, not collected. Each has `VosoolUser` and `SumAmount`.

Sql sumsByShift(const ShiftCriteria& criteria);
Sql sumsByAccount(const ShiftCriteria& criteria);
Sql sumsByMethod(const ShiftCriteria& criteria);

/// Every user's key and full name, by family.
Sql users();

} // namespace shifts
