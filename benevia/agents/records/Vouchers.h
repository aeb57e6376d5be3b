#pragma once

#include "db/Connection.h"

#include <functional>

// The receipts of one shift (`shifts::receiptsOf`) as a voucher for an outside accounting package. Each receipt is
// debited to the codes of its payment method and credited to those of its account. The packages fix both formats.
//
// Each package gets each receipt once. What it has been given is remembered in `VoucherExport`: a receipt is marked
// as going out, in a short transaction of ours, before it goes, and as given once the package has it. So our write
// lock is not held while the package takes it, and a mark left going by an export that broke off between the two
// (our commit failing after the package's has) is resolved by the next export before anything is sent again.

enum class VoucherPackage { Noavaran = 1, Parsian };

/// What the export of one shift, or of several, did.
struct ShiftExport {
    int entered = 0;   ///< Receipts that the package has got now.
    int before = 0;    ///< Receipts that it had got before, and that were left out.
    int elsewhere = 0; ///< Receipts that another computer is giving it just now, and that were left out.
    bool whole = true; ///< False if it broke off.
    QStringList files; ///< The voucher files written now, by their whole paths.

    ShiftExport& operator+=(const ShiftExport& other);
};

namespace exportedVouchers {
/// Where a receipt stands with a package.
enum class Stand {
    Fresh,     ///< Never given.
    Given,     ///< The package has it.
    Left,      ///< Marked going by an export that has ended: whether the package has it is to be found out.
    Elsewhere, ///< Marked going by another computer in the last five minutes: it may be giving it now.
};
struct Mark {
    Stand stand = Stand::Fresh;
    Value document; ///< The file, or the package's document number, in which it went out.
};
Mark markOf(VoucherPackage package, const db::Row& receipt);

/// In a transaction of its own: marks the receipt as going out in `document`, if its mark is still `seen`.
bool markGoing(VoucherPackage package, const db::Row& receipt, const Mark& seen, const Value& document);
/// In a transaction of its own: the receipts of `package` that went out in `document` are given, or, with
/// `receipt`, that one alone. Answers how many were going.
qint64 markGiven(VoucherPackage package, const Value& document, const db::Row* receipt = nullptr);
/// Takes back the marks of those that are still going out in `document`, or of `receipt` alone, and answers how many
/// there were.
qint64 forget(VoucherPackage package, const Value& document, const db::Row* receipt = nullptr);
/// The highest document number of the marks going, 0 for none: one that another computer may be giving the package
/// just now, or one that an export left and that is to be looked for under it, is given to no other receipt.
Id highestGoing(VoucherPackage package);
/// Whether a mark of the package names `document`.
bool isNamed(VoucherPackage package, const Value& document);
} // namespace exportedVouchers

/// Writes a new file for the Noavaran package into the folder `Noavaran2Folder` with the receipts that it has not
/// had; for none, no file. A file that was written but not remembered as given is named to the user, who says
/// whether it went into the books; until then its receipts are written into no other. Throws, and then the file
/// that it was writing is either remembered as given or removed, or is left to that question.
ShiftExport WriteNoavaranJson(const db::Table& receipts);

/// The books of the Parsian package. Once opened, they stay open for as long as this lives.
class ParsianBooks {
public:
    /// Opens them unless they are open, or tells the user why they cannot be.
    bool EnsureAccountingConnection();
    /// Gives each receipt that the books have not had the next document number and its two rows, together or not
    /// at all. A receipt left going by an export that broke off is looked for in the books first, under the number
    /// that its mark holds; where the rows there are not plainly its own, the user says whether the books have it.
    /// At the first failure it tells the user which receipts of the shift the books have, and leaves the others for
    /// the next export.
    ShiftExport WriteParsianVouchers(const db::Table& receipts);

private:
    bool ConnectAccountingDb();
    Id GetExternalMaxKey(const QString& column, const QString& table);
    /// Whether the books hold the receipt under the document number that its mark took before its rows went.
    enum class Found { Absent, Present, Doubtful };
    Found lookUp(const Value& document, const db::Row& receipt);
    /// Gives the books the receipt, unless they have it or another computer is giving it. Once theirs is committed,
    /// `inTheBooks` is told, before ours remembers it.
    exportedVouchers::Stand enter(const db::Row& receipt, const std::function<void()>& inTheBooks);

    std::unique_ptr<db::Connection> OtherConnection;
    bool failedSinceOpened = false;
};
