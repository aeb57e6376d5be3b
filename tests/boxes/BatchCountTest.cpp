#include "BoxOffice.h"

namespace {

using BatchCount = BoxOffice;

TEST_F(BatchCount, KeepsTheBanknotesTheCoinsAndTheDamagedMoneyApart)
{
    user.open("GholakGroupShomareshForm", demo::sampleCountingBatch);
    const Id receipt = GridDriver(user)->current().number("GholakGhabzId");
    user.onDialog("ShomareshEditForm", [this] {
        user.type("EskenasEdit", "3000000");
        user.type("KhordEdit", "200000");
        user.type("ZayeatEdit", "10000");
        user.trigger("aSave");
    });
    user.press("F1");
    EXPECT_EQ(
        rows(Sql("SELECT Eskenas, Khorde, Zayeat, Amount FROM GholakGroupDetails WHERE GholakGhabzId = ?", receipt)),
        QStringList{"3000000|200000|10000|3210000"});
}

TEST_F(BatchCount, AReceiptTakenWithoutAnAgentFramesTheAgentAndStaysFound)
{
    user.open("GholakGroupEditForm");
    user.type("GhabzIdEdit", QString::number(printed));
    user.press("Enter");
    const qint64 details = db::count("GholakGroupDetails");
    user.trigger("aAdd");
    EXPECT_EQ(prompts.take(), QStringList{"مامور انتخاب نشده است"});
    EXPECT_EQ(user.redFields(), QStringList{"MamorCombo"});
    EXPECT_EQ(user.focused(), "MamorCombo");
    EXPECT_EQ(db::count("GholakGroupDetails"), details);
    EXPECT_FALSE(GridDriver(user, "Found")->isEmpty());
}

} // namespace
