#include "boxes/records/Placements.h"
#include "boxes/screens/requests/GholakRequestEdit.h"
#include "core/VRVar.h"
#include "db/Log.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

enum Tab { Registered, WithAgent, Delivered, BroughtIn, Returned, All };

constexpr Id newBoxRequest = 201; // registered yesterday
constexpr Id firstNewKey = 801;

class BoxRequest : public UiTest {
protected:
    BoxRequest() { demo::fill(); }

    /// With the requests of every day.
    void openBoard(Tab tab)
    {
        user.open("GholakRequestListForm");
        user.type("SabtDateStartEdit", "1400/01/01");
        user.turnTo(tab);
    }

    void onBoxPicker(const QString& number, Id agent = 0)
    {
        user.onDialog("GholakNoMamorSelectForm", [=, this] {
            EXPECT_EQ(user.field("MamorCombo").isVisible(), agent != 0);
            if (agent != 0)
                user.choose("MamorCombo", agent);
            user.type("GholakNoEdit", number);
            user.choose("GholakTypeCombo", 11);
            user.trigger("aSelect");
        });
    }

    static QString stored(const QString& columns, Id request)
    {
        return rows(Sql("SELECT " + columns + " FROM GholakRequest WHERE GholakRequestId = ?", request)).join(' ');
    }

    static QStringList history(Id request)
    {
        return rows(Sql("SELECT BeforeState, AfterState FROM GholakRequestChange WHERE GholakRequestId = ?"
                        " ORDER BY GholakRequestChangeId",
                        request));
    }

    static QStringList everythingWritten()
    {
        return rows("SELECT * FROM GholakRequest ORDER BY 1") + rows("SELECT COUNT(*) FROM GholakRequestChange") +
               rows("SELECT COUNT(*) FROM Log");
    }
};

TEST_F(BoxRequest, BothKindsAtOnceKeepWhatTheFormHolds)
{
    db::update("Person", {{"Mobile2", "09120000002"}}, "PersonId = 101");
    user.open<TGholakRequestEditForm>();
    EXPECT_FALSE(user.canTrigger("aSave"));
    user.choose("GholakRequestTypeCombo", 3);
    user.type("DonorIdEdit", "101");
    user.press("Enter");
    EXPECT_EQ(user.focused(), "GholakTypeCombo");
    EXPECT_EQ(user.text("GholakNoEdit"), "1");
    user.type("NumberEdit", "0");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList({"GholakTypeCombo", "NumberEdit"}));

    user.choose("GholakTypeCombo", 12);
    user.type("NumberEdit", "2");
    user.choose("MobileCombo", "09120000002");
    user.type("TahvilGirandehEdit", "همسر");
    user.trigger("aSave");
    EXPECT_EQ(
        rows(Sql("SELECT GholakRequestTypeId, GholakTypeId, GholakId, Mobile, TahvilGirandeh, MamorId,"
                 " BeforeState, AfterState FROM GholakRequest JOIN GholakRequestChange USING (GholakRequestId, MamorId)"
                 " JOIN Log ON TableIdValue = GholakRequestId AND TableIdName = 'درخواست قلک'"
                 " WHERE GholakRequestId >= ? ORDER BY GholakRequestId",
                 firstNewKey)),
        QStringList({"2|11|111|09120000002|همسر|1|0|1", "1|12|NULL|09120000002|همسر|1|0|1",
                     "1|12|NULL|09120000002|همسر|1|0|1"}));
}

TEST_F(BoxRequest, AnEditKeepsTheStoredDateAndRecipient)
{
    db::update("GholakRequest", {{"TahvilGirandeh", "همسایه"}, {"UserId", 2}}, "GholakRequestId = 201");
    const QString before = stored("SabtDate, TahvilGirandeh, Address, UserId, GholakTypeId", newBoxRequest);
    user.open<TGholakRequestEditForm>({newBoxRequest});
    user.type("CmntEdit", "عصرها");
    user.trigger("aSave");
    EXPECT_EQ(stored("SabtDate, TahvilGirandeh, Address, UserId, GholakTypeId, Comment", newBoxRequest),
              before + "|عصرها");
    EXPECT_EQ(history(newBoxRequest), QStringList({"0|1", "1|1"}));
}

TEST_F(BoxRequest, ABoxThatWasBroughtInIsADuplicate)
{
    const QStringList before = everythingWritten();
    user.open<TGholakRequestEditForm>();
    user.choose("GholakRequestTypeCombo", 2);
    user.type("DonorIdEdit", "1301");
    user.press("Enter");
    EXPECT_EQ(user.focused(), "StreetCombo");
    user.trigger("aSave");
    EXPECT_EQ(user.info(), "درخواست قلک تکراری است");
    EXPECT_EQ(everythingWritten(), before);
}

TEST_F(BoxRequest, AnEmptyingWithoutABoxGetsOneOnDelivery)
{
    placements::handOver(1211, demo::sampleDonor, {});
    user.open<TGholakRequestEditForm>();
    user.choose("GholakRequestTypeCombo", 2);
    user.type("DonorIdEdit", "101");
    user.onDialog("GholakSelectForm", [&] { user.press("Esc"); });
    user.press("Enter");
    EXPECT_EQ(prompts.take(), QStringList{"قلک دهشمند انتخاب نشده است"});
    user.choose("StreetCombo", demo::sampleStreet);
    user.trigger("aSave");
    EXPECT_EQ(stored("GholakNo, GholakId, MamorId", firstNewKey), "NULL|NULL|1");

    openBoard(Registered);
    prompts.answer(false);
    user.trigger("aTab1Next");
    EXPECT_EQ(reports.takeOne().name(), "Gholak/GholakRequestTakhliye.fr3");
    user.turnTo(WithAgent);
    onBoxPicker("12");
    user.trigger("aTab2Next");
    EXPECT_EQ(stored("GholakRequestStateId, TahvilDone, GholakNo, GholakId", firstNewKey), "5|1|12|1211");
    EXPECT_EQ(stored("GholakRequestStateId", demo::sampleBoxRequest), "1");
}

TEST_F(BoxRequest, AGroupIsHandedOverWholeOrNotAtAll)
{
    requests::add({{"PersonId", demo::sampleDonor}, {"SabtDate", TodaySolarDate}}, {}, 11, 2);
    const QStringList before = everythingWritten();
    openBoard(Registered);
    prompts.answer(true);
    onBoxPicker("12", 1);
    user.onDialog("GholakNoMamorSelectForm", [&] { user.press("Esc"); });
    user.trigger("aTab1Next");
    EXPECT_EQ(everythingWritten(), before);
    EXPECT_TRUE(reports.take().empty());

    prompts.answer(true);
    onBoxPicker("12", 1);
    onBoxPicker("13", 1);
    user.trigger("aTab1Next");
    EXPECT_EQ(rows("SELECT GholakRequestStateId, GholakId FROM GholakRequest WHERE PersonId = 101"
                   " ORDER BY GholakRequestId"),
              QStringList({"4|111", "2|1211", "2|1311"}));
    reports.takeOne().expectTexts({"111", "1211", "1311"});
    EXPECT_EQ(GridDriver(user).column("GholakRequestId"), QStringList{"201"});
}

TEST_F(BoxRequest, EveryWayBackAndForthLeavesItsHistory)
{
    constexpr Id request = 301; // a new box, with its agent
    const struct {
        Tab tab;
        const char* action;
        const char* change;
    } steps[] = {{WithAgent, "aTab2Bargasht", "2|6"},
                 {Returned, "aTab5Return", "6|2"},
                 {WithAgent, "aTab2Kheirieh", "2|5"},
                 {BroughtIn, "aTab4Return", "5|4"},
                 {WithAgent, "aTab2Return", "2|1"}};
    openBoard(All);
    for (const auto& [tab, action, change] : steps) {
        user.turnTo(tab);
        GridDriver(user).select(request);
        user.trigger(action);
        EXPECT_EQ(history(request).last(), change) << action;
        EXPECT_EQ(stored("GholakRequestStateId, TahvilDone", request), QString(change).right(1) + "|0") << action;
    }

    user.turnTo(Registered);
    GridDriver(user).select(request);
    user.onDialog("LongMessageForm", [&] {
        EXPECT_EQ(user.text("MessageMemo").count("تغییر وضعیت قلک 1211"), 5);
        user.press("Esc");
    });
    user.trigger("aLog");
}

TEST_F(BoxRequest, OneThatSomebodyElseHasMovedIsLeftAlone)
{
    openBoard(WithAgent);
    requests::markReturned(requests::read(GridDriver(user)->currentKey()));
    const QStringList before = everythingWritten();
    user.trigger("aTab2Next");
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(everythingWritten(), before);
}

TEST_F(BoxRequest, OneThatHasChangedItsKindIsNotHandedOverAsTheOldOne)
{
    openBoard(Registered);
    requests::edit(requests::read(newBoxRequest), {}, requests::Kind::Emptying, requests::Box::find(2, 12));
    onBoxPicker("12", 1);
    user.trigger("aTab1Next");
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(stored("GholakRequestStateId, GholakId", newBoxRequest), "1|212");
}

TEST_F(BoxRequest, ABoxFoundOnAClosedStreetBringsItsDonorStreetAndAgent)
{
    const db::Row held = placements::activeOf(411);
    db::update("Street", {{"Active", false}}, equals("StreetId", held["StreetId"]));
    user.open<TGholakRequestEditForm>();
    user.choose("GholakRequestTypeCombo", 2);
    user.type("DonorIdEdit", "101");
    user.press("Enter");
    user.onDialog("GholakSearchForm", [&] {
        user.type("GholakIdEdit", "411");
        user.press("Enter");
        user.trigger("aSelect");
    });
    user.trigger("aGholakNoSearch");
    user.trigger("aSave");
    EXPECT_EQ(stored("PersonId, GholakId, StreetId, MamorId", firstNewKey),
              "601|411|" + held.text("StreetId") + '|' + held.text("MamorId"));
}

TEST_F(BoxRequest, TheScannerMovesTheRequestOfItsBoxAndKeepsTheFocus)
{
    openBoard(Registered);
    user.type("RzEdit1", "999");
    user.press("Enter");
    EXPECT_EQ(user.info(), "درخواست قلک وجود ندارد");
    user.type("111");
    user.press("Enter");
    EXPECT_EQ(reports.take().size(), 1u);
    EXPECT_EQ(user.focused(), "RzEdit1");

    user.turnTo(WithAgent);
    user.type("RzEdit2", "00000111");
    user.press("Enter");
    EXPECT_EQ(user.text("RzEdit2"), "");
    EXPECT_EQ(history(demo::sampleBoxRequest), QStringList({"0|1", "1|4", "4|5"}));
}

TEST_F(BoxRequest, DeletingTakesOnlyItsOwnLogAlong)
{
    requests::changeAgent(requests::read(newBoxRequest), 2);
    TLib::SetLog("ویرایش", "دهشمند", "ویرایش", "ش دهشمند", newBoxRequest);
    const qint64 others = db::count("Log", "TableIdName <> 'درخواست قلک'");
    openBoard(Registered);
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_FALSE(requests::read(newBoxRequest));
    EXPECT_EQ(rows("SELECT FormName FROM Log WHERE TableIdName = 'درخواست قلک' AND TableIdValue = 201"),
              QStringList{"حذف درخواست قلک"});
    EXPECT_EQ(db::count("Log", "TableIdName <> 'درخواست قلک'"), others);
    EXPECT_EQ(history(newBoxRequest), QStringList({"0|1", "1|0"}));
}

TEST_F(BoxRequest, TheAgentReportCountsAllRequestsOfHisDonors)
{
    const auto onAgentPicker = [&] {
        user.onDialog("GholakMamorSelectForm", [&] {
            user.choose("Combo", demo::sampleAgent);
            user.trigger("aSelect");
        });
    };
    const auto onDate = [&](const QString& date, const QString& key = "Enter") {
        user.onDialog("AInputBoxForm", [=, this] {
            user.type("RzEdit1", date);
            user.press(key);
        });
    };
    db::update("GholakRequest", {{"PersonId", 3101}, {"MamorId", 99}}, "GholakRequestId = 501");
    db::update("GholakRequest", {{"MamorId", 99}}, "GholakRequestId <> 401");
    openBoard(WithAgent);
    GridDriver(user).tick({401});
    onAgentPicker();
    prompts.answer(true);
    user.trigger("aGroupMamor");

    onAgentPicker();
    onDate("1405/10/01", "Esc");
    user.trigger("aMamorReport");
    EXPECT_TRUE(reports.take().empty());

    onAgentPicker();
    onDate("1405/10/01");
    onDate("1405/10/05");
    user.trigger("aMamorReport");
    reports.takeOne().expectTexts({"از تاریخ 1405/10/01 تا تاریخ 1405/10/05", "3101"});
    EXPECT_EQ(rows(Sql("SELECT PersonId, Jadid, Takhliye, TahvilBe FROM (?) R",
                       requests::agentReport(demo::sampleAgent, "1405/10/01", "1405/10/05"))),
              QStringList{"3101|1|0|1"});
}

} // namespace
