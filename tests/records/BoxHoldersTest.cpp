// A box held by one donor after another: what belongs to each stays his.

#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakGhabzClass.h"
#include "boxes/records/GholakPersonClass.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"

namespace {

class BoxHolders : public RecordsTest {
protected:
    static constexpr Id thirdDonor = 301;
    const Id box = boxKey(125, lastingBoxType);
};

TEST_F(BoxHolders, ANewDonorOfTheLaterPlacementTakesOnlyItsReceipts)
{
    db::insert("Person", {{"PersonId", thirdDonor}, {"Name", "سارا"}, {"Family", "کریمی"}});
    TGholakPerson first = TGholakPerson::byKey(placeBox(box, donor));
    ASSERT_TRUE(TGholakGhabz::CreateGhabzMoredi("1403/02/03", 1403, box, donor, 0, agent, 9, ""));
    ASSERT_TRUE(first.remove({"1405/10/01", removalReason, agent}));
    TGholakPerson later = TGholakPerson::byKey(placeBox(box, otherDonor));
    ASSERT_TRUE(TGholakGhabz::CreateGhabzMoredi("1404/02/03", 1404, box, otherDonor, 0, agent, 7, ""));

    prompts.answer(true);
    ASSERT_TRUE(later.setDonorId(thirdDonor));
    EXPECT_EQ(rows("SELECT PersonId, Family FROM GholakGhabz ORDER BY GholakGhabzId"),
              QStringList({"101|احمدي", "301|کریمی"}));
    EXPECT_EQ(rows("SELECT PersonId, Amount FROM PersonAcc ORDER BY PersonAccId"), QStringList({"101|9", "301|7"}));
}

} // namespace
