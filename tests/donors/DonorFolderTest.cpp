#include "core/VRVar.h"
#include "demo/Demo.h"
#include "donors/records/Classification.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"
#include "ui/Chips.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

class DonorFolder : public UiTest {
protected:
    DonorFolder() { demo::fill(); }
    void open(Id donor) { user.open("PersonDocForm", donor); }
};

TEST_F(DonorFolder, StepsThroughTheDonorsAndOpensAgainWhereItWasLeft)
{
    user.open("PersonDocForm");
    EXPECT_EQ(user.text("FamilyLabel"), "محمد حسینی");
    user.press("Right");
    EXPECT_EQ(user.text("Family"), "موسوی");
    EXPECT_EQ(user.text("SexCombo"), "مونث");
    user.press("Esc");

    user.open("PersonDocForm");
    EXPECT_EQ(user.text("NumberEdit"), "201");
    user.press("Down");
    EXPECT_EQ(user.focused(), "Name");

    user.type("NumberEdit", "77");
    EXPECT_EQ(user.text("Family") + user.text("SexCombo") + user.text("FamilyLabel"), "");
    EXPECT_FALSE(user.canTrigger("AHazf"));
    user.press("Ctrl+S");
    EXPECT_EQ(user.info(), "اطلاعات ورودي اشكال دارد و ذخيره نمي شود");
}

TEST_F(DonorFolder, SavesOnlyWhatWasChangedAndShowsItInTheHistory)
{
    db::execute("DELETE FROM LogData");
    open(201);
    db::update("Person", {{"FatherName", "حسن"}}, "PersonId = 201");
    user.type("Mobile2", "09120000000");
    user.type("InsertDate", "");
    user.press("Ctrl+S");
    EXPECT_EQ(user.info(), "اطلاعات ذخیره شد");
    user.press("F2");
    user.choose("MarriedCombo", 0);
    user.trigger("ASave2");
    EXPECT_EQ(rows("SELECT FatherName, Mobile2, InsertDate, Marrid, Sex FROM Person WHERE PersonId = 201"),
              QStringList{"حسن|09120000000|" + TodaySolarDate + "|0|0"});

    user.press("F6");
    EXPECT_EQ(GridDriver(user).column("NewValue"), QStringList({"09120000000", "مجرد"}));
}

TEST_F(DonorFolder, ARedFieldStopsTheSaveOfBothPagesAndAFailureKeepsWhatWasTyped)
{
    open(201);
    user.press("F2");
    user.type("NationalCode", "1234567890");
    user.press("Tab; F1");
    user.type("Name", "زهرا");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"NationalCode"});
    EXPECT_EQ(rows("SELECT Name FROM Person WHERE PersonId = 201"), QStringList{"فاطمه"});

    user.press("F2; F1");
    user.type("Name", "زهرا");
    expectDatabaseErrors();
    failStatement(4);
    user.press("Ctrl+S");
    EXPECT_TRUE(prompts.take().value(0).startsWith("اطلاعات ذخیره نشد. شرح خطا: \n"));
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT Name FROM Person WHERE PersonId = 201"), QStringList{"زهرا"});
}

TEST_F(DonorFolder, ATelephoneMayHoldAnyTextButItsDigitsAreLatin)
{
    open(201);
    user.type("HomeTell", "۲۲۳۳-۴۴۵۵");
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT HomeTell FROM Person WHERE PersonId = 201"), QStringList{"2233-4455"});
}

TEST_F(DonorFolder, ShowsTheWholeOfAMessage)
{
    open(101);
    user.press("F5");
    const QString message = GridDriver(user)->current().text("Message");
    user.onDialog("smsShowForm", [&] {
        user.focus("Message");
        user.type("x");
        EXPECT_EQ(user.widget<QPlainTextEdit>().toPlainText(), message) << "a sent message is only shown";
        user.press("Esc");
    });
    user.trigger("aShowSMS");
}

TEST_F(DonorFolder, SwitchesTheState)
{
    db::update("Person", {{"Accept", {}}}, "PersonId = 201");
    open(201);
    for (const char* expected : {"1", "0", "1"}) {
        user.press("Ctrl+Del");
        EXPECT_EQ(rows("SELECT Accept FROM Person WHERE PersonId = 201"), QStringList{expected});
    }
}

TEST_F(DonorFolder, TagsAreEnteredByTypingAndRemovedByADoubleClick)
{
    const Sql held("SELECT TagId FROM PersonTag WHERE PersonId = 301 ORDER BY TagId");
    open(301);
    user.press("F3");
    for (const char* tag : {"تازه", "حامي ايتام", "تازه"}) {
        user.type("TagCombo", tag);
        user.press("Tab");
        user.trigger("AddTag");
    }
    EXPECT_EQ(rows(held), QStringList({"1", "4"}));
    EXPECT_EQ(db::count("Tag"), 4);

    auto& chips = user.widget<Chips>();
    QTest::mouseDClick(chips.viewport(), Qt::LeftButton, {}, chips.visualItemRect(chips.item(0)).center());
    EXPECT_EQ(rows(held), QStringList{"4"});
    user.type("TagCombo", "تازه");
    user.trigger("RemoveTag");
    EXPECT_EQ(rows(held), QStringList{});
}

TEST_F(DonorFolder, EditsOneOfSeveralValuesOfAProperty)
{
    const Sql held("SELECT PropertyValue FROM PersonProperty WHERE PersonId = 201 ORDER BY PropertyValue");
    open(201);
    user.press("F3");
    user.trigger("AddProperty");
    user.trigger("SaveProperty");
    EXPECT_EQ(user.info(), "اطلاعات ورودی به صورت صحیح کامل نشده است");
    user.type("PropertyValue", "ظهر");
    user.trigger("SaveProperty");

    user.trigger("EditProperty");
    EXPECT_EQ(user.focused(), "PropertyValue");
    user.type("PropertyValue", "شب");
    user.press("Enter");
    EXPECT_EQ(rows(held), QStringList({"شب", "عصر"}));

    prompts.answer(true);
    user.trigger("RemoveProperty");
    EXPECT_EQ(rows(held), QStringList{"عصر"});
    EXPECT_EQ(prompts.take(), QStringList{"آیا از حذف مطمئن هستید؟"});
}

TEST_F(DonorFolder, AValueChangedOrRemovedElsewhereIsNeitherAddedToNorRemovedAgain)
{
    const Sql held("SELECT PropertyValue FROM PersonProperty WHERE PersonId = 201 ORDER BY PropertyValue");
    const struct {
        QString theirs; ///< What another computer does to the value "عصر" while it is shown.
        QString action;
        QStringList kept;
    } cases[] = {
        {"UPDATE PersonProperty SET PropertyValue = 'صبح' WHERE PersonId = 201", "EditProperty", {"صبح"}},
        {"DELETE FROM PersonProperty WHERE PersonId = 201", "EditProperty", {}},
        {"UPDATE PersonProperty SET PropertyValue = 'صبح' WHERE PersonId = 201", "RemoveProperty", {"صبح"}},
    };
    open(201);
    user.press("F3");
    for (const auto& [theirs, action, kept] : cases) {
        db::execute("DELETE FROM PersonProperty WHERE PersonId = 201");
        db::insert("PersonProperty", {{"PersonId", 201}, {"PropertyId", 1}, {"PropertyValue", "عصر"}});
        user.widget<Grid>("PropertyGrid").reload();
        inProcesses(1, [&](int) { db::execute(Sql(theirs)); });
        const bool editing = action == "EditProperty";
        if (!editing)
            prompts.answer(true);
        user.trigger(action);
        if (editing) {
            user.type("PropertyValue", "شب");
            user.trigger("SaveProperty");
            EXPECT_EQ(user.text("PropertyValue"), "شب");
        }
        EXPECT_EQ(user.info(), PropertyValueGoneText);
        EXPECT_EQ(rows(held), kept);
        if (editing)
            user.trigger("CancelProperty");
        prompts.take();
    }
}

} // namespace
