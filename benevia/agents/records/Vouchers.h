#pragma once

#include "db/Connection.h"

// The receipts of one shift (`shifts::receiptsOf`) as a voucher for an outside accounting package. Each receipt is
// debited to the codes of its payment method and credited to those of its account. The packages fix both formats.

/// Writes a new file for the Noavaran package into the folder `Noavaran2Folder`; for no receipts, none. Throws.
void WriteNoavaranJson(const db::Table& receipts);

/// The books of the Parsian package. Once opened, they stay open for as long as this lives.
class ParsianBooks {
public:
    /// Opens them unless they are open, or tells the user why they cannot be.
    bool EnsureAccountingConnection();
    /// Gives each receipt the next document number and its two rows, together or not at all. At the first failure it
    /// tells the user, leaves the remaining receipts out and answers false.
    bool WriteParsianVouchers(const db::Table& receipts);

private:
    bool ConnectAccountingDb();
    Id GetExternalMaxKey(const QString& column, const QString& table);
    void enter(const db::Row& receipt);

    std::unique_ptr<db::Connection> OtherConnection;
    bool failedSinceOpened = false;
};
