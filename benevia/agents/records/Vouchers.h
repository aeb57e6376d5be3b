#pragma once

#include "db/Connection.h"

// The receipts of one shift (`shifts::receiptsOf`) as a voucher for an outside accounting package. Each receipt is
// debited to the codes of its payment method and credited to those of its account. The packages fix both formats.
//
// Each package gets each receipt once: what it has been given is remembered in `VoucherExport`, in the transaction
// that gives it, and a shift exported again gives only what it has not had.

enum class VoucherPackage { Noavaran = 1, Parsian };

/// What the export of one shift, or of several, did.
struct ShiftExport {
    int entered = 0;   ///< Receipts that the package has got now.
    int before = 0;    ///< Receipts that it had got before, and that were left out.
    bool whole = true; ///< False if it broke off.

    ShiftExport& operator+=(const ShiftExport& other);
};

namespace exportedVouchers {
/// Whether the package has been given the receipt. Ask inside the transaction that would give it.
bool has(VoucherPackage package, const db::Row& receipt);
/// Part of the transaction that gives it.
void remember(VoucherPackage package, const db::Row& receipt, const Value& document);
} // namespace exportedVouchers

/// Writes a new file for the Noavaran package into the folder `Noavaran2Folder` with the receipts that it has not
/// had; for none, no file. Throws, and then remembers none.
ShiftExport WriteNoavaranJson(const db::Table& receipts);

/// The books of the Parsian package. Once opened, they stay open for as long as this lives.
class ParsianBooks {
public:
    /// Opens them unless they are open, or tells the user why they cannot be.
    bool EnsureAccountingConnection();
    /// Gives each receipt that the books have not had the next document number and its two rows, together or not
    /// at all. At the first failure it tells the user which receipts of the shift the books have, and leaves the
    /// others for the next export.
    ShiftExport WriteParsianVouchers(const db::Table& receipts);

private:
    bool ConnectAccountingDb();
    Id GetExternalMaxKey(const QString& column, const QString& table);
    /// False for one that the books have had.
    bool enter(const db::Row& receipt);

    std::unique_ptr<db::Connection> OtherConnection;
    bool failedSinceOpened = false;
};
