#include "records/ReceiptChecks.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/records/ZebhGhabzClass.h"

namespace {

using SacrificeTest = RecordsTest;

TEST_F(SacrificeTest, AReceiptAndItsLineAreSavedAndRemovedTogether)
{
    TZebhGhabz receipt;
    receipt.Add();
    receipt.PersonId = donor;
    receipt.GhabzTypeId = receipt.MonthTypeId = TZebhGhabz::OfficeOrder;
    TZebhOrder meat;
    meat.Add();
    meat.SetIsLive(true);
    meat.AnimalTypeId = 1;
    meat.Weight = 12;
    expectAllOrNothing([&] { return receipt.saveWith(meat); });

    const Sql lines = "SELECT ZebhOrderId, ZebhGhabzId, ZebhBabatId, IsLive, Weight, ZebhNumber, ZebhPrice, ZebhDate "
                      "FROM ZebhOrder";
    EXPECT_EQ(rows(lines), QStringList{"101|101|0|1|12|NULL|NULL|NULL"});
    EXPECT_EQ(rows("SELECT GhabzTypeId, StreetId, MamorId, Number FROM ZebhGhabz"), QStringList{"7|NULL|NULL|NULL"});

    TZebhOrder sacrifice = receipt.order();
    sacrifice.Modify();
    sacrifice.SetIsLive(false);
    sacrifice.ZebhNumber = 2;
    sacrifice.ZebhPrice = 6'000'000'000;
    ASSERT_TRUE(receipt.saveWith(sacrifice));
    EXPECT_EQ(rows(lines), QStringList{"101|101|0|0|NULL|2|6000000000|NULL"});

    ASSERT_TRUE(receipt.remove());
    EXPECT_EQ(rows(lines), QStringList());
}

TEST_F(SacrificeTest, AnOlderEntryLeavesTheLineAsAnotherComputerMovedItAndRefusesToUndoItsPrice)
{
    TZebhGhabz receipt;
    receipt.Add();
    receipt.PersonId = donor;
    TZebhOrder sacrifice;
    sacrifice.Add();
    sacrifice.ZebhNumber = 1;
    sacrifice.ZebhPrice = 5'000'000;
    ASSERT_TRUE(receipt.saveWith(sacrifice));

    TZebhGhabz olderReceipt(receipt.id());
    TZebhOrder urgent = olderReceipt.order(), repriced = olderReceipt.order();
    inProcesses(1, [&](int) {
        TZebhOrder newer = TZebhGhabz(receipt.id()).order();
        newer.Modify();
        newer.ZebhState = true;
        newer.ZebhPrice = 6'000'000;
        ASSERT_TRUE(newer.saveChanges());
    });
    const Sql line = "SELECT ZebhState, ZebhFory, ZebhPrice FROM ZebhOrder";
    urgent.Modify();
    urgent.ZebhFory = true;
    ASSERT_TRUE(olderReceipt.saveWith(urgent));
    EXPECT_EQ(rows(line), QStringList{"1|1|6000000"});

    repriced.Modify();
    repriced.ZebhPrice = 7'000'000;
    EXPECT_EQ(TZebhGhabz(receipt.id()).saveWith(repriced), Outcome::Refused);
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«مبلغ پرداختی»")));
    EXPECT_EQ(rows(line), QStringList{"1|1|6000000"});
}

class SacrificeSubscriptionTest : public RecordsTest {
protected:
    SacrificeSubscriptionTest()
    {
        db::insert("ZebhEshterak", {{"ZebhEshterakId", 1},
                                    {"PersonId", donor},
                                    {"ZebhBabatId", 1},
                                    {"AnimalTypeId", 1},
                                    {"StreetId", street},
                                    {"Address", QString(200, u'x')}});
    }
};

TEST_F(SacrificeSubscriptionTest, EachChangeIsStoredAndLogged)
{
    TZebhEshterak subscription(1);
    ASSERT_TRUE(subscription.set({{"AnimalTypeId", 2}, {"ZebhBabatId", 0}, {"EshterakState", false}}));
    ASSERT_TRUE(subscription.set({{"EshterakState", true}, {"Address", "y"}}));

    EXPECT_EQ(rows("SELECT AnimalTypeId, ZebhBabatId, EshterakState, Address FROM ZebhEshterak"),
              QStringList{"2|0|1|y"});
    EXPECT_EQ(subscription.AnimalTypeName(), "گاو");
    EXPECT_EQ(loggedChanges(), QStringList({"نوع دام|گوسفند|گاو", "نوع ذبح|عقیقه|قربانی", "وضعیت|فعال|غیرفعال",
                                            "وضعیت|غیرفعال|فعال", "آدرس|" + QString(150, u'x') + "|y"}));
    EXPECT_EQ(loggedActions(), QStringList({"نوع دام|ویرایش نوع دام|1", "نوع ذبح|نوع ذبح|1", "وضعیت|غیرفعال کردن|1",
                                            "وضعیت|فعال کردن|1", "تغيير آدرس|ويرايش آدرس|1"}));
}

TEST_F(SacrificeSubscriptionTest, AnUnchangedValueOrAnIdWithoutANameLeavesNoTrace)
{
    db::update("Person", {{"Family", ""}}, equals("PersonId", otherDonor));
    const QStringList before = snapshot();
    TZebhEshterak subscription(1);
    EXPECT_TRUE(subscription.set("StreetId", street));
    EXPECT_FALSE(subscription.set("StreetId", 0));
    EXPECT_FALSE(subscription.set("HazfTypeId", 99));
    EXPECT_FALSE(subscription.set("PersonId", otherDonor));
    EXPECT_EQ(snapshot(), before);
}

} // namespace
