#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/ProgramSettings.h"
#include "demo/Demo.h"
#include "orders/screens/ceremonies/CeremonyEdit.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

/// What a computer is told that gives a group a day on which it serves another ceremony.
QString groupTaken(const QString& group, const QString& date, const QString& other)
{
    return QString("گروه مراسم «%1» در تاریخ %2 مراسم دیگری دارد: %3").arg(group, date, other);
}

class Ceremonies : public UiTest {
protected:
    Ceremonies() { demo::fill(); }

    void pick(const QString& action, const QString& form, const QString& text)
    {
        user.onDialog(form, [=, this] {
            user.type("SearchEdit", text);
            user.trigger("aSelect");
        });
        user.trigger(action);
    }

    void removeRow(Id key)
    {
        GridDriver(user).select(key);
        user.trigger("aDelete");
    }
};

TEST_F(Ceremonies, AMainOneBringsItsSeventhDayAcrossTheNewYear)
{
    settings::set("POrderAutoCreateHaftehCeremony", true);
    auto& entry = user.open<TCeremonyEditForm>();
    user.trigger("aSave");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات وارد شده صحیح نمیباشد"});

    prompts.answer(true);
    user.onDialog("CeremonyOwnerSearchForm", [&] {
        user.type("SearchEdit", "استاد بهرام");
        user.press("Enter");
    });
    user.focus("CeremonyOwnerCombo");
    user.press("Enter");
    user.type("DatePicker", "14031228");
    pick("aSearchPlace", "PlaceSearchForm", "سعدی");
    user.type("StartTimeEdit", "1000");
    user.trigger("aSave");

    EXPECT_EQ(entry.result, 601);
    EXPECT_EQ(rows("SELECT CeremonyTypeId, CeremonyOwnerName, CeremonyDate, PlaceId, CeremonyTime FROM Ceremony "
                   "JOIN CeremonyOwner USING (CeremonyOwnerId) WHERE CeremonyId > 501 ORDER BY CeremonyId"),
              QStringList({"1|استاد بهرام|1403/12/28|201|10:00", "2|استاد بهرام|1404/01/05|NULL|NULL"}));
}

TEST_F(Ceremonies, AnOwnerOrAPlaceJustAddedMovesTheFocusOn)
{
    user.open<TCeremonyEditForm>();
    user.onDialog("NewCeremonyOwnerForm", [this] {
        user.type("CeremonyOwnerName", "احمد");
        user.press("Enter");
    });
    user.focus("aNewCeremonyOwner");
    user.press("Space");
    EXPECT_EQ(user.text("CeremonyOwnerCombo"), "احمد");
    EXPECT_EQ(user.focused(), "TypeCombo");

    user.onDialog("PlaceEditForm", [this] {
        user.type("PlaceName", "مسجد");
        user.press("Ctrl+S");
    });
    user.focus("aNewPlace");
    user.press("Space");
    EXPECT_THAT(user.text("PlaceCombo").toStdString(), testing::StartsWith("مسجد"));
    EXPECT_EQ(user.focused(), "StartTimeEdit");
}

TEST_F(Ceremonies, ATwinIsQuestionedAndTakenGroupsAreNotOffered)
{
    auto& entry = user.open<TCeremonyEditForm>();
    EXPECT_TRUE(static_cast<ComboField&>(user.field("CeremonyGroupCombo")).choices().empty());
    pick("aSearchCeremonyOwner", "CeremonyOwnerSearchForm", "کاظمی");
    pick("aSearchPlace", "PlaceSearchForm", "جامع");

    prompts.answer(false);
    user.trigger("aSave");
    EXPECT_EQ(prompts.take().size(), 2);
    EXPECT_EQ(db::count("Ceremony"), 5);

    prompts.answer(true);
    user.trigger("aSave");
    EXPECT_TRUE(entry.result);
    EXPECT_EQ(db::count("Ceremony"), 6);
}

TEST_F(Ceremonies, OnlyARealChangeResetsTheOrders)
{
    const Sql orders = "SELECT ProductOrderStateId, OldProductOrderStateStr, Babat FROM ProductOrder "
                       "JOIN OrderGhabz USING (OrderGhabzId) WHERE ProductOrderId IN (101, 301, 501) "
                       "ORDER BY ProductOrderId";
    db::execute("UPDATE ProductOrder SET OldProductOrderStateStr = 'old' WHERE ProductOrderId = 501");
    const QStringList before = rows(orders);
    user.open<TCeremonyEditForm>({demo::sampleCeremony});
    user.trigger("aSave");
    EXPECT_EQ(rows(orders), before);

    user.open<TCeremonyEditForm>({demo::sampleCeremony});
    pick("aSearchPlace", "PlaceSearchForm", "تالار");
    user.trigger("aSave");
    const QString place = "تالار بهار*خیابان بهار، پلاک 40";
    const QString history = CurrentUserName + "،تغییر فیلد مکان: از مسجد جامع به " + place + "\r\n";
    const QString purpose = "|ختم * حاج تقی کاظمی * شنبه 1405/10/05 * " + place + "*ساعت14:00-16:00";
    EXPECT_EQ(rows(orders), QStringList({"4|NULL" + purpose, "4|" + history + purpose, "4|old" + history + purpose}));
}

TEST_F(Ceremonies, AnEditKeepsWhatAnotherComputerChangedMeanwhile)
{
    user.open<TCeremonyEditForm>({demo::sampleCeremony});
    db::execute("UPDATE Ceremony SET PlaceId = 301 WHERE CeremonyId = 101");
    user.type("EndTimeEdit", "1700");
    user.trigger("aSave");
    EXPECT_EQ(rows("SELECT PlaceId, CeremonyTime FROM Ceremony WHERE CeremonyId = 101"),
              QStringList{"301|14:00-17:00"});

    user.open("PlaceEditForm", Id(101));
    db::execute("UPDATE Place SET PlaceState = 0");
    user.type("PlacePhone", "۰۲۱۰۰۰۷۰۰۰۹");
    user.trigger("aSave");
    EXPECT_EQ(rows("SELECT PlaceState, PlacePhone FROM Place WHERE PlaceId = 101"), QStringList{"0|02100070009"});
}

TEST_F(Ceremonies, AnEditOfWhatAnotherComputerChangedMeanwhileIsRefused)
{
    const Sql ceremony = "SELECT PlaceId, CeremonyTime FROM Ceremony WHERE CeremonyId = 101";
    auto& entry = user.open<TCeremonyEditForm>({demo::sampleCeremony});
    db::execute("UPDATE Ceremony SET CeremonyTime = '14:00-18:00' WHERE CeremonyId = 101");
    user.type("EndTimeEdit", "1700");
    user.trigger("aSave");
    EXPECT_FALSE(entry.result);
    EXPECT_THAT(prompts.take(), testing::Contains(containing("«ساعت»")));
    EXPECT_EQ(rows(ceremony), QStringList{"101|14:00-18:00"});

    auto& place = user.open("PlaceEditForm", Id(101));
    db::execute("UPDATE Place SET PlacePhone = '02100070008' WHERE PlaceId = 101");
    user.type("PlacePhone", "۰۲۱۰۰۰۷۰۰۰۹");
    user.trigger("aSave");
    EXPECT_TRUE(place.isVisible());
    EXPECT_THAT(prompts.take(), testing::Contains(containing("«تلفن»")));
    EXPECT_EQ(rows("SELECT PlacePhone FROM Place WHERE PlaceId = 101"), QStringList{"02100070008"});
}

TEST_F(Ceremonies, AGroupThatServesAnotherCeremonyThatDayIsNotGivenItAgain)
{
    const Sql stored = "SELECT CeremonyDate, CeremonyGroupId, CeremonyTime FROM Ceremony WHERE CeremonyId = 201";
    const ceremonies::Entry seventhDay{
        .owner = 101, .type = 2, .date = "1405/10/09", .place = 101, .group = 1, .start = "15:00", .end = "16:30"};
    ceremonies::Entry moved = seventhDay;
    moved.date = TodaySolarDate;
    EXPECT_EQ(ceremonies::change(201, seventhDay, moved), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{groupTaken("گروه یک", "1405/10/05", "ختم حاج تقی کاظمی")});
    EXPECT_EQ(rows(stored), QStringList{"1405/10/09|1|15:00-16:30"});

    // Nor is a ceremony given the group that serves another on its day.
    const ceremonies::Entry morning{
        .owner = 201, .type = 1, .date = TodaySolarDate, .place = 201, .group = 2, .start = "09:30", .end = "11:00"};
    ceremonies::Entry regrouped = morning;
    regrouped.group = 1;
    EXPECT_EQ(ceremonies::change(301, morning, regrouped), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{groupTaken("گروه یک", "1405/10/05", "ختم حاج تقی کاظمی")});
    EXPECT_EQ(rows("SELECT CeremonyGroupId FROM Ceremony WHERE CeremonyId = 301"), QStringList{"2"});

    // Two that an office had before the rule still take a change of anything else.
    db::execute(Sql("UPDATE Ceremony SET CeremonyDate = ? WHERE CeremonyId = 201", TodaySolarDate));
    ceremonies::Entry later = moved;
    later.end = "17:00";
    EXPECT_TRUE(ceremonies::change(201, moved, later));
    EXPECT_EQ(rows(stored), QStringList{"1405/10/05|1|15:00-17:00"});
}

TEST_F(Ceremonies, AGroupTakenElsewhereSinceTheFormOfferedItIsRefusedAndNoLongerOffered)
{
    auto& entry = user.open<TCeremonyEditForm>();
    pick("aSearchCeremonyOwner", "CeremonyOwnerSearchForm", "کاظمی");
    pick("aSearchPlace", "PlaceSearchForm", "جامع");
    user.type("DatePicker", "14051009");
    user.choose("CeremonyGroupCombo", "گروه دو");
    inProcesses(1, [](int) {
        EXPECT_TRUE(ceremonies::add({.owner = 201, .type = 1, .date = "1405/10/09", .place = 201, .group = 2}));
    });
    const Sql groupTwo =
        "SELECT CeremonyOwnerId FROM Ceremony WHERE CeremonyDate = '1405/10/09' AND CeremonyGroupId = 2";
    user.trigger("aSave");
    EXPECT_FALSE(entry.result);
    EXPECT_EQ(prompts.take(), QStringList{groupTaken("گروه دو", "1405/10/09", "ختم بانو صدیقه نوری")});
    EXPECT_EQ(rows(groupTwo), QStringList{"201"});

    EXPECT_TRUE(static_cast<ComboField&>(user.field("CeremonyGroupCombo")).choices().empty());
    user.trigger("aSave");
    EXPECT_TRUE(entry.result);
    EXPECT_EQ(rows(groupTwo), QStringList{"201"});
}

TEST_F(Ceremonies, FiveComputersGivingAGroupOneDayLeaveItOneCeremony)
{
    for (int round = 1; round <= 5; ++round) {
        const QString date = addSolarDays(TodaySolarDate, 10 + round);
        inProcesses(5, [&](int) {
            if (!ceremonies::add({.owner = 301, .type = 11, .date = date, .place = 301, .group = 1})) {
                EXPECT_EQ(prompts.take(), QStringList{groupTaken("گروه یک", date, "جشن ازدواج خانواده رستمی")});
            }
        });
        EXPECT_EQ(db::count("Ceremony", Sql("CeremonyDate = ? AND CeremonyGroupId = 1", date)), 1)
            << date.toStdString();
    }
}

TEST_F(Ceremonies, TheSearchLooksBackAWeekUntilItsDateIsEmptied)
{
    user.open("CeremonySearchForm");
    const GridDriver list(user);
    EXPECT_EQ(list->size(), 4);
    user.type("SearchEdit", "تالار");
    EXPECT_TRUE(list->isEmpty());
    user.focus("DatePicker");
    user.press("Delete");
    EXPECT_EQ(list.column("CeremonyOwnerName"), QStringList{"خانواده رستمی"});
}

TEST_F(Ceremonies, AnEditThatFailsHalfwayLeavesNothing)
{
    expectDatabaseErrors();
    const Sql state = "SELECT CeremonyTime, ProductOrderStateId, Babat FROM ProductOrder JOIN Ceremony "
                      "USING (CeremonyId) JOIN OrderGhabz USING (OrderGhabzId) ORDER BY ProductOrderId";
    const QStringList before = rows(state);
    auto& entry = user.open<TCeremonyEditForm>({demo::sampleCeremony});
    user.type("EndTimeEdit", "1700");
    failStatement(5);
    user.trigger("aSave");
    EXPECT_TRUE(statementFailed());
    EXPECT_FALSE(entry.result);
    EXPECT_EQ(rows(state), before);
}

TEST_F(Ceremonies, TheAlarmRingsOnTheDayUntilPlaceAndTimeAreGiven)
{
    user.open("CeremonyListForm"); // due tomorrow: no alarm
    db::execute(Sql("UPDATE Ceremony SET CeremonyDate = ? WHERE CeremonyId = 401", TodaySolarDate));

    user.onDialog("HaftehAlarmForm", [&] {
        user.onDialog("CeremonyEditForm", [&] {
            pick("aSearchPlace", "PlaceSearchForm", "نور");
            user.trigger("aSave");
        });
        user.press("Ctrl+N");
        EXPECT_EQ(GridDriver(user).column("CeremonyOwnerName"), QStringList{"بانو صدیقه نوری"});
        user.onDialog("CeremonyEditForm", [&] {
            user.type("StartTimeEdit", "1500");
            user.trigger("aSave");
        });
        user.press("Ctrl+N");
    });
    user.open("CeremonyListForm");
    EXPECT_EQ(GridDriver(user).column("CeremonyTime"), QStringList({"14:00-16:00", "09:30-11:00", "15:00"}));
}

TEST_F(Ceremonies, WhatIsInUseIsNotDeleted)
{
    user.open("CeremonyListForm");
    prompts.answer(true);
    removeRow(demo::sampleCeremony);
    EXPECT_THAT(prompts.take().last().toStdString(), testing::HasSubstr("برای این مراسم سفارش ثبت شده است"));
    user.type("DateEdit", "14051006");
    prompts.answer(true);
    removeRow(401);
    EXPECT_EQ(user.info(), "مراسمی برای این تاریخ ثبت نشده است");

    user.open("PlaceListForm");
    for (const Id place : {101, 401}) {
        prompts.answer(true);
        removeRow(place);
    }
    EXPECT_EQ(rows("SELECT PlaceId FROM Place ORDER BY 1"), QStringList({"101", "201", "301"}));
    prompts.take();

    user.open("CeremonyOwnerListForm");
    removeRow(demo::sampleCeremonyOwner);
    EXPECT_EQ(prompts.take(), QStringList{"برای این مرحوم در تاریخ 1405/10/05 مراسم ثبت شده است."});
}

TEST_F(Ceremonies, AnOwnerStaysWithTheBranchThatMadeTheKey)
{
    CurrentBranchId = 2;
    user.open("CeremonyOwnerListForm");
    GridDriver(user).select(101);
    for (const char* keys : {"Ctrl+E", "Ctrl+N"}) {
        user.press(keys);
        user.type("CeremonyOwnerName", "نام تازه");
        user.press("Ctrl+S");
    }
    EXPECT_EQ(rows("SELECT CeremonyOwnerId, BranchId FROM CeremonyOwner WHERE CeremonyOwnerId < 200 ORDER BY 1"),
              QStringList({"101|1", "102|2"}));
}

TEST_F(Ceremonies, TheOwnerReportLeavesOutCompanionsAndDeadReceipts)
{
    user.open("CeremonyOwnerReportForm");
    user.trigger("aShow");
    EXPECT_EQ(prompts.take(), QStringList{"ابتدا مرحوم/صاحب مجلس را انتخاب کنید"});

    pick("aSearchCeremonyOwner", "CeremonyOwnerSearchForm", "نوری");
    EXPECT_EQ(GridDriver(user).column("ProductPrice"), QStringList({"15,000,000", "9,000,000"}));
    pick("aSearchCeremonyOwner", "CeremonyOwnerSearchForm", "کاظمی");
    EXPECT_EQ(GridDriver(user)->size(), 5);
    user.press("Ctrl+P");
    reports.takeOne().expectTexts({"حاج تقی کاظمی", "49,000,000"});
}

using CeremonyTypes = UiTest;

TEST_F(CeremonyTypes, TheFirstTwoAreFixedAndNewOnesSkipTheReservedKeys)
{
    user.open("CeremonyTypeListForm");
    user.press("Ctrl+E; Ctrl+D");
    EXPECT_EQ(prompts.take(),
              QStringList({"امکان ویرایش این نوع از مراسم وجود ندارد", "امکان حذف این نوع از مراسم وجود ندارد"}));
    for (const char* name : {"جشن", "سالگرد"}) {
        user.press("Ctrl+N");
        user.type("CeremonyTypeName", name);
        user.press("Ctrl+S");
    }
    EXPECT_EQ(rows("SELECT CeremonyTypeId, TabrikTasliat FROM CeremonyType ORDER BY 1"),
              QStringList({"1|0", "2|0", "13|1", "14|1"}));
}

} // namespace
