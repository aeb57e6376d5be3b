#include "boxes/records/Inventory.h"
#include "boxes/records/Placements.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

class BoxFolders : public UiTest {
protected:
    BoxFolders() { demo::fill(); }

    /// The state of the box, and the number of its holders.
    static QString standing(Id box)
    {
        return rows(Sql("SELECT GholakStateId, Holders FROM (?) B", inventory::list(equals("Gholak.GholakId", box))))
            .first();
    }
};

TEST_F(BoxFolders, TheNumberAndTheTypeChooseTheBox)
{
    inventory::add({.number = 1, .type = 12});
    user.open("GholakFolderForm", Id(112));
    EXPECT_TRUE(user.field("GholakTypeCombo").isEnabled());
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    user.choose("GholakTypeCombo", demo::sampleBox);
    EXPECT_EQ(GridDriver(user).column("PersonId"), QStringList{"101"});

    user.focus("NumberEdit");
    user.press("Right");
    EXPECT_EQ(GridDriver(user).column("PersonId"), QStringList{"901"});
    EXPECT_FALSE(user.field("GholakTypeCombo").isEnabled());

    user.type("NumberEdit", "25");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    EXPECT_FALSE(user.canTrigger("AHazf"));
    EXPECT_FALSE(user.canTrigger("aTahvilGholak"));
    user.press("F2");
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    user.focus("Receipts");
    user.press("Up; End");
    EXPECT_EQ(user.text("NumberEdit"), "15");
}

TEST_F(BoxFolders, TheBoxOfALongTypeKeyIsNotTakenForAnother)
{
    db::insert("GholakType", {{"GholakTypeId", 100}, {"GholakTypeName", "صدم"}});
    inventory::add({.number = 1, .type = 100});
    user.open("GholakFolderForm", Id(1100));
    EXPECT_EQ(user.text("NumberEdit"), "1");
    EXPECT_EQ(user.field("GholakTypeCombo").value(), 1100);
}

TEST_F(BoxFolders, ABoxIsRetiredOnlyTogetherWithItsPlacement)
{
    user.open("GholakFolderForm");
    prompts.answer(true);
    user.onDialog("GholakDalilHazfForm", [&] { user.press("Esc"); });
    user.choose("UsableRadio", 0);
    EXPECT_EQ(standing(demo::sampleBox), "1|1");
    EXPECT_EQ(user.text("UsableRadio"), "قابل استفاده");

    prompts.answer(true);
    user.onDialog("GholakDalilHazfForm", [&] {
        user.choose("MamorHazfId", demo::sampleAgent);
        user.trigger("Save");
    });
    user.choose("UsableRadio", 0);
    EXPECT_EQ(standing(demo::sampleBox), "2|0");

    prompts.take();
    user.trigger("AHazf");
    user.trigger("aTahvilGholak");
    EXPECT_EQ(prompts.take(), QStringList({"وضعیت این قلک غیر قابل تحویل است",
                                           "قلک غیر قابل استفاده است و امکان تحویل آن وجود ندارد"}));

    user.choose("UsableRadio", 1);
    EXPECT_EQ(standing(demo::sampleBox), "0|0");
    user.trigger("AHazf");
    EXPECT_EQ(standing(demo::sampleBox), "1|1");
}

TEST_F(BoxFolders, ADonorWhoHeldABoxTwiceHasEachReceiptOnce)
{
    user.open("TahvilFolderForm", demo::sampleDonor);
    user.onDialog("GholakDalilHazfForm", [&] { user.trigger("Save"); });
    user.press("Ctrl+Del");
    placements::handOver(demo::sampleBox, demo::sampleDonor, {});
    user.press("Enter");
    GridDriver(user).select(demo::samplePlacement);
    user.trigger("AHazf");
    EXPECT_EQ(prompts.take(), QStringList{"این قلک تحویل شخص دیگری است و قابل تحویل نیست"});

    user.press("F2");
    EXPECT_EQ(GridDriver(user)->size(), 4);
    user.choose("GhabzStatusCombo", 7);
    EXPECT_EQ(GridDriver(user)->footerText("Amount"), "4,080,000");
    user.trigger("APrintGhabzList");
    reports.takeOne().expectTexts({"مربوط به قلک 111", "4,080,000"});
}

TEST_F(BoxFolders, APrintIsCountedAndLeavesACountedReceiptSo)
{
    user.open("GholakFolderForm");
    user.press("F2");
    user.trigger("APrintGhabz");
    EXPECT_EQ(prompts.take(), QStringList{"فقط قبوض صادر شده و يا چاپ شده فقط مي توانند چاپ شوند"});

    user.choose("GhabzStatusCombo", 7);
    user.trigger("APrintGhabz");
    EXPECT_EQ(reports.takeOne().way, ReportTray::Printed);
    EXPECT_EQ(GridDriver(user)->current().number("PrintNo"), 2);
    EXPECT_EQ(GridDriver(user)->size(), 3);
}

} // namespace
