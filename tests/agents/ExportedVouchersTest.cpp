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
    exportedVouchers::remember(VoucherPackage::Parsian, receipt(1, 5), 77);
    EXPECT_TRUE(exportedVouchers::has(VoucherPackage::Parsian, receipt(1, 5)));
    EXPECT_FALSE(exportedVouchers::has(VoucherPackage::Parsian, receipt(4, 5)));
    EXPECT_FALSE(exportedVouchers::has(VoucherPackage::Parsian, receipt(1, 6)));
    EXPECT_FALSE(exportedVouchers::has(VoucherPackage::Noavaran, receipt(1, 5)));
    EXPECT_EQ(rows("SELECT Package, AccTypeId, GhabzID, VosoolDate, Document FROM VoucherExport"),
              QStringList{"2|1|5|1405/10/03|77"});
}

} // namespace
