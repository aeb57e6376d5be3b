#include "boxes/records/GholakGhabzClass.h"
#include "boxes/records/GholakPersonClass.h"
#include "boxes/records/Placements.h"
#include "boxes/screens/placements/GholakPerson.h"
#include "boxes/screens/placements/TahvilGholak.h"
#include "core/VRVar.h"
#include "demo/Demo.h"
#include "donors/records/Account.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

constexpr Id retiredPlacement = 1001; // of box 10
constexpr Id removedPlacement = 1101; // of box 11, which is in store

class Placement : public UiTest {
protected:
    Placement() { demo::fill(); }

    void fillHandOver(const QString& donor)
    {
        user.type("DonorIdEdit", donor);
        user.choose("StreetId", demo::sampleStreet);
        user.choose("GholakTakhliehTypeId", 3);
        user.choose("MamorSabtId", demo::sampleAgent);
    }

    QStringList holdersOf(Id box)
    {
        return rows(Sql("SELECT PersonId, Hazf FROM GholakPerson WHERE GholakId = ? ORDER BY GholakPersonId", box));
    }

    void changeState(const std::vector<Value>& ticked, bool active)
    {
        GridDriver(user).tick(ticked);
        prompts.answer(true);
        user.onDialog("StateSelectForm", [=, this] {
            user.choose("Combo", active);
            user.trigger("aSelect");
        });
        if (!active) {
            user.onDialog("GholakDalilHazfForm", [this] {
                user.type("HazfDate", "1400/01/01");
                user.choose("MamorHazfId", demo::sampleAgent);
                user.trigger("Save");
            });
        }
        user.trigger("aChangeState");
    }
};

TEST_F(Placement, AHandOverPlacesTheBoxAndFlagsTheDonor)
{
    DirectSMSAutoSend = false;
    db::execute("DELETE FROM SMSSend");
    db::execute("UPDATE SMSAuto SET Active = 1, Message = '{شماره قلك}' WHERE Name = 'GholakPersonNew'");
    auto& form = user.open<TTahvilGholakForm>();
    EXPECT_FALSE(user.canTrigger("aSave"));
    user.type("GholakNo", "777");
    user.press("Enter");
    EXPECT_EQ(user.info(), "قلکی به این شماره یافت نشد.");
    EXPECT_EQ(user.redFields(), QStringList{"GholakNo"});

    user.type("GholakNo", "12");
    fillHandOver("201");
    user.press("Ctrl+S");
    EXPECT_EQ(form.result, 1211);
    EXPECT_EQ(rows("SELECT GholakStateId, P.Gholak, GholakTakhliehTypeId, H.Mobile = P.Mobile AND H.Address = P.Address"
                   " FROM GholakPerson H JOIN Gholak USING (GholakId) JOIN Person P USING (PersonId)"
                   " WHERE GholakId = 1211"),
              QStringList{"1|1|3|1"});
    EXPECT_EQ(rows("SELECT PersonId, Message FROM SMSSend"), QStringList{"201|12"});
}

TEST_F(Placement, ABoxIsTakenFromItsHolderOnlyWithConsent)
{
    auto& form = user.open<TTahvilGholakForm>();
    user.type("GholakNo", "1");
    prompts.answer(false);
    fillHandOver("201");
    prompts.answer(false);
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"GholakNo"});
    EXPECT_EQ(holdersOf(demo::sampleBox), QStringList{"101|0"});

    prompts.answer(true);
    user.onDialog("GholakDalilHazfForm", [&] { user.trigger("Save"); });
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take().size(), 3);
    EXPECT_TRUE(form.result);
    EXPECT_EQ(holdersOf(demo::sampleBox), QStringList({"101|1", "201|0"}));
    EXPECT_EQ(placements::read(demo::samplePlacement).number("MamorHazfId"), demo::sampleAgent);
    EXPECT_THROW(placements::handOver(demo::sampleBox, 301, {}), Refusal);
}

TEST_F(Placement, ARetiredBoxEndsTheHandOver)
{
    auto& form = user.open<TTahvilGholakForm>();
    user.type("GholakNo", "10");
    user.press("Enter");
    EXPECT_EQ(prompts.take(), QStringList{"وضعیت قلک غیرقابل تحویل است"});
    EXPECT_FALSE(form.isOpen());
}

TEST_F(Placement, ARequestFillsTheHandOver)
{
    db::insert("Gholak", {{"GholakId", 1212}, {"GholakNo", 12}, {"GholakTypeId", 12}, {"GholakStateId", 0}});
    db::update("GholakRequest",
               {{"GholakNo", 12}, {"GholakId", 1212}, {"Address", "مغازه"}, {"StreetId", 1}, {"MamorSabtId", 1}},
               equals("GholakRequestId", demo::sampleBoxRequest));
    user.open<TTahvilGholakForm>({demo::sampleBoxRequest});
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT PersonId, Address, GholakTakhliehTypeId FROM GholakPerson WHERE GholakId = 1212"),
              QStringList{"101|مغازه|6"});
}

TEST_F(Placement, TheEditorKeepsTypingAcrossTabsAndLogsWhatItSaves)
{
    db::update("Street", {{"Active", false}}, equals("StreetId", demo::sampleStreet));
    db::remove("LogData", "TableName = 'GholakPerson'");
    user.open<TGholakPersonForm>({demo::samplePlacement});
    EXPECT_EQ(user.focused(), "Name");
    user.type("Family", "Latin");
    user.type("StreetRadif", "2.5");
    user.press("F2; F1; Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"Family"});

    user.type("Family", "نوروز");
    user.type("PersonId", "201");
    prompts.answer(true);
    user.press("Ctrl+S");
    // The question, and that the clerk's own message to the first donor, which waited, is withdrawn.
    EXPECT_THAT(prompts.take(),
                testing::ElementsAre(containing("اطمینان کامل"), "1 پیامک در انتظار ارسال این قلک برای دهشمند پیشین"
                                                                 " نوشته شده بود و پس گرفته شد."));
    EXPECT_EQ(user.info(), "اطلاعات ذخیره شد");
    EXPECT_EQ(user.text("PersonIdLabel"), "201");
    EXPECT_EQ(rows("SELECT PersonId FROM Person WHERE Family = 'نوروز' AND PersonId IN (101, 201)"),
              QStringList{"101"});

    user.press("F2");
    EXPECT_EQ(GridDriver(user).column("NewValue"), QStringList({"2.5", "201"}));
}

TEST_F(Placement, TheEditorLeavesAloneWhatSomebodyElseChangedMeanwhile)
{
    const QStringList otherDonor = rows("SELECT Name, Family, FatherName FROM Person WHERE PersonId = 201");
    user.open<TGholakPersonForm>({demo::samplePlacement});
    user.onDialog("ContactSelectForm", [&] {
        user.type("Mobile2", "09120000002");
        user.tick("Mobile2Chosen");
        user.trigger("aSave");
    });
    user.trigger("aContact");

    db::update("GholakPerson", {{"StreetId", 2}, {"PersonId", 201}}, equals("GholakPersonId", demo::samplePlacement));
    user.type("FatherName", "کاوه");
    user.type("StreetRadif", "");
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT PersonId, StreetId, StreetRadif, Mobile FROM GholakPerson WHERE GholakPersonId = 101"),
              QStringList{"201|2|0|09120000002"});
    EXPECT_EQ(rows("SELECT Name, Family, FatherName FROM Person WHERE PersonId = 201"), otherDonor);
}

TEST_F(Placement, ADonorChangeTakesTheBoxReceiptsWithTheirLedgerRowsAndLeavesBothAccountsAgreeing)
{
    constexpr Id otherBox = 1211; // placed with the same donor, and counted once
    placements::handOver(otherBox, 101, {{"StreetId", demo::sampleStreet}});
    ASSERT_TRUE(TGholakGhabz::CreateGhabzMoredi("1405/10/01", 1405, otherBox, 101, 1, demo::sampleAgent, 70, "نذر"));
    const auto owed = [](Id donor) { return account::billed(donor) - account::paid(donor); };
    const Rials owedBefore = owed(101), owedToo = owed(201), paidToo = account::paid(201);
    const Rials counted = db::query("SELECT Amount FROM PersonAcc WHERE GroupID = 111").sum("Amount");
    ASSERT_GT(counted, 0);

    prompts.answer(true);
    ASSERT_TRUE(TGholakPerson::byKey(demo::samplePlacement).setDonorId(201));
    EXPECT_EQ(owed(101), owedBefore);
    EXPECT_EQ(owed(201), owedToo);
    EXPECT_EQ(account::paid(201), paidToo + counted);
    const QString donorOf = "SELECT DISTINCT GholakId, PersonId FROM %1 WHERE GholakId IN (111, 1211) ORDER BY 1";
    EXPECT_EQ(rows(Sql(donorOf.arg("GholakGhabz"))), QStringList({"111|201", "1211|101"}));
    EXPECT_EQ(rows(Sql(donorOf.arg("(SELECT GroupID AS GholakId, PersonId FROM PersonAcc WHERE AccTypeId = 2) L"))),
              QStringList({"111|201", "1211|101"}));
    EXPECT_EQ(rows("SELECT DISTINCT G.Name, G.Family FROM GholakGhabz G WHERE GholakId = 111"),
              rows("SELECT Name, Family FROM Person WHERE PersonId = 201"));

    // A receipt that was open then is counted for the new donor.
    ASSERT_TRUE(TGholakGhabz(1405'10'00000111'0).Shomaresh(5'000, "1405/10/05", ""));
    EXPECT_EQ(rows("SELECT PersonId FROM PersonAcc WHERE ID = 140510000001110"), QStringList{"201"});
    EXPECT_EQ(owed(201), owedToo);
}

TEST_F(Placement, TheEditorRefusesToUndoWhatSomebodyElseChangedInTheSameField)
{
    const Sql stored =
        "SELECT GholakPerson.Comment, Family FROM GholakPerson JOIN Person USING (PersonId) WHERE GholakPersonId = 101";
    user.open<TGholakPersonForm>({demo::samplePlacement});
    user.type("Comment", "طبقه سوم");
    db::execute("UPDATE GholakPerson SET Comment = 'درب دوم' WHERE GholakPersonId = 101");
    user.press("F2; F1; Ctrl+S"); // the placement is read again, and what was typed stays
    EXPECT_THAT(prompts.take(), testing::Contains(containing("«توضيحات»")));
    EXPECT_EQ(user.text("Comment"), "طبقه سوم");
    const QString family = rows(stored).value(0).section('|', 1);
    EXPECT_EQ(rows(stored), QStringList{"درب دوم|" + family});

    user.open<TGholakPersonForm>({demo::samplePlacement});
    db::execute("UPDATE Person SET Family = 'نوروز' WHERE PersonId IN (SELECT PersonId FROM GholakPerson"
                " WHERE GholakPersonId = 101)");
    user.type("Family", "بهار");
    user.press("Ctrl+S");
    EXPECT_THAT(prompts.take(), testing::Contains(containing("«نام خانوادگي»")));
    EXPECT_EQ(rows(stored), QStringList{"درب دوم|نوروز"});
}

TEST_F(Placement, TheSearchForAStreetRefusesAClosedOneAndKeepsTheChoice)
{
    db::update("Street", {{"Active", false}}, "StreetId = 2");
    user.open<TTahvilGholakForm>();
    for (const Id street : {1, 2}) {
        user.onDialog("StreetSearchForm", [&] { GridDriver(user).doubleClick(street); });
        user.trigger("aStreetSearch");
        EXPECT_EQ(user.field("StreetId").value(), 1);
    }
    EXPECT_EQ(prompts.take(), QStringList{"این خیابان غیرفعال است."});
}

TEST_F(Placement, TheBatchesReachOnlyTheTickedRows)
{
    user.open("GholakOperationForm");
    user.trigger("AFilter");
    for (const auto& [batch, picker] :
         {std::pair{"aChangeStreet", "StreetSelectForm"}, {"aChangeTakhliehType", "TakhliehTypeSelectForm"}}) {
        GridDriver(user).tick({demo::samplePlacement});
        prompts.answer(true);
        user.onDialog(picker, [&] {
            user.choose("Combo", 4);
            user.trigger("aSelect");
        });
        user.trigger(batch);
    }
    EXPECT_EQ(rows("SELECT GholakPersonId FROM GholakPerson WHERE StreetId = 4 AND GholakTakhliehTypeId = 4"),
              QStringList{"101"});

    db::execute("DELETE FROM SMSSend");
    GridDriver(user).tick({201});
    user.onDialog("SMSMessageForm", [&] {
        user.type("Message", "{شماره قلك}");
        user.trigger("aRequestSend");
    });
    user.trigger("aSMS");
    EXPECT_EQ(rows("SELECT PersonId, Message FROM SMSSend"), QStringList{"901|2"});
}

TEST_F(Placement, RenumberingClosesTheGapsOfARoute)
{
    const std::pair<Id, Value> places[] = {{101, 7}, {301, 3}, {201, 3}, {401, 0.5}, {501, {}}, {removedPlacement, 2}};
    db::update("GholakPerson", {{"StreetId", 2}}, allOf({}));
    for (const auto& [key, place] : places)
        db::update("GholakPerson", {{"StreetId", 1}, {"StreetRadif", place}}, equals("GholakPersonId", key));

    user.open<TGholakPersonForm>({101});
    prompts.answer(true);
    user.trigger("aStreetRadif");
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(user.text("StreetRadif"), "4");
    EXPECT_EQ(rows("SELECT GholakPersonId FROM GholakPerson WHERE StreetId = 1 AND StreetRadif IN (1, 2, 3, 4)"
                   " ORDER BY StreetRadif"),
              QStringList({"401", "201", "301", "101"}));
    EXPECT_EQ(db::count("GholakPerson", "StreetId = 1 AND StreetRadif IS NULL"), 2);
}

TEST_F(Placement, ChangingStatesSparesRemovedRowsAndBoxesThatAreNotFree)
{
    user.open("GholakOperationForm");
    user.trigger("AFilter");
    changeState({demo::samplePlacement, removedPlacement}, false);
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(rows("SELECT GholakPersonId FROM GholakPerson WHERE HazfDate = '1400/01/01'"), QStringList{"101"});

    placements::handOver(demo::sampleBox, 201, {});
    changeState({retiredPlacement, demo::samplePlacement, removedPlacement}, true);
    EXPECT_EQ(prompts.take().mid(1),
              QStringList({"وضعیت این قلک غیر قابل تحویل است", "این قلک تحویل شخص دیگری است و قابل تحویل نیست"}));
    EXPECT_EQ(rows("SELECT GholakPersonId FROM GholakPerson WHERE Hazf = 1 ORDER BY 1"), QStringList({"101", "1001"}));
}

TEST_F(Placement, TheFiguresCountPlacementsAndTakeEachReceiptOnce)
{
    db::execute("UPDATE GholakGhabz SET Amount = CASE WHEN GholakId = 111 AND GholakGhabzStateId = 7 THEN 1001 END");
    for (const Id donor : {101, 201}) {
        db::insertAtBranch(
            "GholakPerson", "GholakPersonId",
            {{"GholakId", 111}, {"PersonId", donor}, {"StreetId", 1}, {"Hazf", true}, {"SabtDate", "1390/01/01"}});
    }
    user.open("GholakOperationForm");
    user.type("GholakNoEndEdit", "1");
    user.type("AmountStartEdit", "1");
    user.trigger("AFilter");
    EXPECT_EQ(GridDriver(user).column("PersonId"), QStringList({"101", "101"}));
    EXPECT_EQ(GridDriver(user)->footerText("SumAmount"), "3,003");
    GridDriver(user)->tickAll();
    user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
    user.trigger("aPrintFull");
    reports.takeOne().expectTexts({"جمع ارزش : 3,003"});

    user.turnTo(1, "ResultTabs");
    GridDriver summary(user);
    EXPECT_EQ(summary.column("SumGholak"), QStringList{"3"});
    EXPECT_EQ(summary.column("AvgAmount"), QStringList{"1,001"});
    EXPECT_EQ(summary.column("SumAmount"), QStringList{"3,003"});

    user.turnTo(2, "ResultTabs");
    GridDriver comparison(user);
    for (const auto& [until, figures] :
         {std::pair{"1391/01/01", "3|3,003|1,001|1,501|-33.31"}, {"1380/01/01", "3|3,003|1,001|0|100100.00"}}) {
        user.type("SabtDateEndEdit2", until);
        user.trigger("AFilter");
        EXPECT_EQ(comparison.lines().value(0).section('|', 1).remove(QChar(0x200e)), figures);
    }
}

TEST_F(Placement, TheHoldersListSearchesOnEnter)
{
    user.open("TahvilListForm");
    GridDriver list(user);
    EXPECT_EQ(list->size(), 9);
    user.type("حسینی");
    user.press("Enter");
    EXPECT_EQ(list.column("PersonId"), QStringList{"101"});

    user.choose("SearchCombo", 5);
    user.type("SearchEdit", "۱۶۶۶");
    user.press("Enter");
    EXPECT_EQ(list.column("PersonId"), QStringList{"601"});
}

TEST_F(Placement, APrintTakesTheTickedRows)
{
    user.open("GholakOperationForm");
    user.trigger("AFilter");
    GridDriver list(user);
    list.tick({removedPlacement});
    user.onDialog("ReportOptionForm", [&] { user.press("Esc"); });
    user.trigger("aPrintLite");
    EXPECT_EQ(list->tickedCount(), 0);

    list.tick({removedPlacement});
    user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
    user.trigger("aPrintLite");
    reports.takeOne().expectTexts({"غیرفعال", "تعداد قلک : 1"});
}

} // namespace
