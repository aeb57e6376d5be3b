#include "agents/records/Vouchers.h"
#include "support/Fixtures.h"

namespace {

using ExportedVouchers = DatabaseTest;

db::Row receipt(int line, Id number)
{
    return db::queryRow(
        Sql("SELECT ? AS AccTypeId, ? AS GhabzID, '1405/10/01' AS Date, '1405/10/03' AS VosoolDate", line, number));
}

TEST_F(ExportedVouchers, APackageHasBeenGivenOnlyTheReceiptOfThatLineAndNumber)
{
    using enum exportedVouchers::Stand;
    const db::Row given = receipt(1, 5);
    ASSERT_TRUE(exportedVouchers::markGoing(VoucherPackage::Parsian, given, {}, "77"));
    EXPECT_EQ(exportedVouchers::markGiven(VoucherPackage::Parsian, "77", &given), 1);
    EXPECT_EQ(exportedVouchers::markOf(VoucherPackage::Parsian, given).stand, Given);
    EXPECT_EQ(exportedVouchers::markOf(VoucherPackage::Parsian, receipt(4, 5)).stand, Fresh);
    EXPECT_EQ(exportedVouchers::markOf(VoucherPackage::Parsian, receipt(1, 6)).stand, Fresh);
    EXPECT_EQ(exportedVouchers::markOf(VoucherPackage::Noavaran, given).stand, Fresh);
    EXPECT_EQ(rows("SELECT Package, AccTypeId, GhabzID, VosoolDate, Document FROM VoucherExport"),
              QStringList{"2|1|5|1405/10/03|77"});
}

TEST_F(ExportedVouchers, AReceiptIsMarkedGoingOnlyFromTheMarkThatItWasSeenWith)
{
    using enum exportedVouchers::Stand;
    const db::Row left = receipt(4, 401);
    ASSERT_TRUE(exportedVouchers::markGoing(VoucherPackage::Parsian, left, {}, "7"));
    ASSERT_EQ(exportedVouchers::markOf(VoucherPackage::Parsian, left).stand, Left); // here, by an export that ended
    const struct {
        exportedVouchers::Mark seen;
        bool marked;
    } cases[] = {{{Fresh, {}}, false}, {{Left, "6"}, false}, {{Elsewhere, "7"}, false}, {{Left, "7"}, true}};
    for (int turn = 0; turn < std::ssize(cases); ++turn) {
        const QString document = QString::number(10 + turn);
        EXPECT_EQ(exportedVouchers::markGoing(VoucherPackage::Parsian, left, cases[turn].seen, document),
                  cases[turn].marked)
            << turn;
    }
    EXPECT_EQ(rows("SELECT Document FROM VoucherExport"), QStringList{"13"});
}

} // namespace
