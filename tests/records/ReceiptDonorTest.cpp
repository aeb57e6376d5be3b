#include "oneoff/records/CashClass.h"
#include "records/ReceiptChecks.h"

namespace {

using ReceiptDonor = RecordsTest;

TEST_F(ReceiptDonor, ANewReceiptNeedsADonorThatExists)
{
    for (const Id missing : {Id(0), Id(999)}) {
        SCOPED_TRACE(missing);
        TCash receipt;
        receipt.Add();
        receipt.PersonId = missing;
        receipt.Date = "1405/10/05";
        receipt.Year = 1405;
        receipt.Amount = receipt.AmountCreate = 1000;
        EXPECT_EQ(receipt.saveChanges(), Outcome::Refused);
        EXPECT_EQ(prompts.take(), QStringList{"دهشمندی به شماره" + QString::number(missing) + " وجود ندارد."});
        EXPECT_EQ(db::count("Cash"), 0);
    }
}

} // namespace
