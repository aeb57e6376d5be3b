#include "donors/screens/shared/CallsTab.h"
#include "donors/screens/shared/DonorBatches.h"
#include "donors/screens/shared/DonorField.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

struct ReceiptForm : Form {
    ReceiptForm() : Form("قبض")
    {
        donor.fillsName(giver).fills(phone.labelled()).leadsTo(phone).onSettled([this] { settled << donor.id(); });
        setContent(ui::Column{donor, giver, phone});
    }

    DonorField donor{this};
    TextField giver{this, "Giver", "اهدا کننده :"};
    ContactField phone{this, "Tell", "تلفن :", ContactField::Phones};
    QList<Id> settled;
};

class TheDonorField : public UiTest {
protected:
    TheDonorField()
    {
        db::execute("INSERT INTO PreNames VALUES (1, 'حاج')");
        db::execute("INSERT INTO Person (PersonId, Name, Family, PreNameId, HomeTell, Fax) VALUES"
                    " (101, 'رضا', 'نادر', NULL, '55556666', NULL), (10101, 'حسن', 'صدر', 1, '11112222', '33334444')");
    }
};

TEST_F(TheDonorField, FollowsEveryKeyButSettlesOnce)
{
    auto& form = user.open<ReceiptForm>();
    user.type("DonorIdEdit", "10101");
    EXPECT_EQ(user.text("Giver"), "حاج حسن صدر");
    EXPECT_EQ(user.text("Tell"), "منزل: 11112222");
    EXPECT_EQ(form.phone.value(), Value("11112222"));
    EXPECT_EQ(form.phone.choices().size(), 2u);
    user.press("Enter; Shift+Tab; Enter");
    EXPECT_EQ(form.settled, QList<Id>{10101});

    user.type("DonorIdEdit", "7");
    user.press("Enter");
    EXPECT_EQ(user.redFields(), QStringList{"DonorIdEdit"});
    EXPECT_EQ(user.text("Giver"), "");
    EXPECT_TRUE(form.phone.choices().empty());
    EXPECT_FALSE(user.canTrigger("aEditDonor"));
}

TEST_F(TheDonorField, ASearchWithoutAChoiceLeadsToANewDonor)
{
    auto& form = user.open<ReceiptForm>();
    user.onDialog("DonorSearchForm", [&] { user.press("Esc"); });
    user.onDialog("PersonEditForm", [&] {
        user.type("Name", "زهرا");
        user.type("Family", "راد");
        user.press("Ctrl+S");
    });
    user.press("Enter");
    EXPECT_EQ(form.settled, QList<Id>{10201});
    EXPECT_EQ(user.text("Giver"), "زهرا راد");
    EXPECT_EQ(user.focused(), "Tell");
}

TEST_F(TheDonorField, AStoredRecordKeepsItsOwnNameAndContact)
{
    auto& form = user.open<ReceiptForm>();
    form.fields().load(db::Table({"PersonId", "Giver", "Tell"}, {{101, "ناشناس", "99990000"}})[0]);
    EXPECT_EQ(form.donor.id(), 101);
    EXPECT_EQ(user.text("Giver"), "ناشناس");
    EXPECT_EQ(user.text("Tell"), "99990000");
    EXPECT_EQ(form.phone.choices().size(), 2u);
}

struct CallsForm : Form {
    CallsForm() : Form("تماس ها") { setContent(calls.item()); }
    CallsTab calls{this, "Eshterak"};
};

using Calls = TheDonorField;

TEST_F(Calls, AreEnteredEditedAndDeletedUnderTheirRecord)
{
    db::insert("LogCall", {{"LogCallId", 4}, {"PersonId", 101}, {"TableName", "Gholak"}, {"TableId", 9}});
    auto& form = user.open<CallsForm>();
    EXPECT_FALSE(user.canTrigger("aNewCall"));
    form.calls.load(9, 101);

    user.onDialog("CallEditForm", [&] {
        user.type("Date", "14051301");
        user.trigger("aSave");
        EXPECT_EQ(prompts.take(), QStringList{"اطلاعات ورودی اشکال دارد اشکالات با رنگ قرمز مشخص شده اند"});
        user.type("Date", "14051001");
        user.trigger("aSave");
    });
    user.trigger("aNewCall");
    user.onDialog("CallEditForm", [&] {
        user.type("Comment", "نبود");
        user.trigger("aSave");
    });
    user.trigger("aEditCall");
    EXPECT_EQ(rows("SELECT LogCallId, BranchId, PersonId, TableId, Date, Time, UserId, Comment FROM LogCall"
                   " WHERE TableName = 'Eshterak'"),
              QStringList{"5|1|101|9|1405/10/01|10:30:00|1|نبود"});

    prompts.answer(true);
    user.trigger("aDeleteCall");
    EXPECT_EQ(rows("SELECT LogCallId FROM LogCall"), QStringList{"4"});
}

TEST_F(Calls, AnEditKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    db::insert("LogCall", {{"LogCallId", 4},
                           {"PersonId", 101},
                           {"TableName", "Eshterak"},
                           {"TableId", 9},
                           {"Date", "1405/10/01"},
                           {"Time", "10:00:00"},
                           {"CallUser", "رضا"},
                           {"Comment", "نبود"}});
    const Sql stored("SELECT Time, Comment FROM LogCall WHERE LogCallId = 4");
    auto& form = user.open<CallsForm>();
    form.calls.load(9, 101);
    const struct {
        QString theirs, field, typed;
        QStringList told;
        QString kept;
    } cases[] = {
        {"UPDATE LogCall SET Comment = 'بود' WHERE LogCallId = 4", "Time", "11:00:00", {}, "11:00:00|بود"},
        {"UPDATE LogCall SET Comment = 'دیر' WHERE LogCallId = 4",
         "Comment",
         "زود",
         {"کاربر دیگری پس از باز شدن این فرم «شرح» را تغییر داده است و چیزی ذخیره نشد.\nفرم را ببندید و دوباره باز "
          "کنید تا تغییر او را ببینید."},
         "11:00:00|دیر"},
    };
    for (const auto& [theirs, field, typed, told, kept] : cases) {
        user.onDialog("CallEditForm", [&] {
            inProcesses(1, [&](int) { db::execute(Sql(theirs)); });
            user.type(field, typed);
            user.trigger("aSave");
            EXPECT_EQ(prompts.take(), told);
            if (user.formName() == "CallEditForm") {
                EXPECT_EQ(user.text(field), typed);
                user.press("Esc");
            }
        });
        user.trigger("aEditCall");
        EXPECT_EQ(rows(stored), QStringList{kept});
    }
}

/// Donors, one of them twice and one row without any, as a list of receipts has them.
struct ReceiptsForm : Form {
    ReceiptsForm() : Form("قبوض")
    {
        const DonorBatches ready(batches);
        setContent(ui::Column{ui::Toolbar{ready.classificationMenu({.addsSilently = true})}, grid});
        grid.setRows(db::Table({"No", "PersonId"}, {{1, 101}, {2, 101}, {3, Value()}, {4, 10101}}));
    }

    Grid grid{this, {.columns = {col::number("No", "ش")}, .ticks = true}};
    Batches batches{this, grid};
};

class Classifying : public TheDonorField {
protected:
    Classifying()
    {
        db::execute("INSERT INTO Groups VALUES (1, 'A', 0, 1), (2, 'B', 1, 1), (3, 'C', 2, 1)");
        db::execute("INSERT INTO Tag VALUES (1, 'A')");
        db::execute("INSERT INTO Property VALUES (1, 'A')");
        user.open<ReceiptsForm>();
    }

    void runOnAll(
        const QString& action, const QString& picker, const std::function<void()>& pick = [] {})
    {
        GridDriver(user)->tickAll();
        prompts.answer(true);
        user.onDialog(picker, [&] {
            pick();
            user.trigger("aSelect");
        });
        user.trigger(action);
    }
};

TEST_F(Classifying, AddsOnceAndRemovesOnlyWhatWasPicked)
{
    user.trigger("aTagInsert");
    user.trigger("aGroupDelete");
    EXPECT_EQ(prompts.take(), QStringList{NoRowSelectedText});

    runOnAll("aTagInsert", "TagSelectForm");
    EXPECT_EQ(db::count("PersonTag"), 2);
    runOnAll("aTagDelete", "TagSelectForm");
    EXPECT_EQ(db::count("PersonTag"), 0);

    runOnAll("aGroupInsert", "GroupSelectForm", [&] { user.choose("Combo", 3); });
    EXPECT_EQ(db::count("PersonGroup"), 6);
    runOnAll("aGroupDelete", "GroupSelectForm", [&] { user.choose("Combo", 2); });
    EXPECT_EQ(rows("SELECT * FROM PersonGroup ORDER BY PersonId"), QStringList({"101|1", "10101|1"}));

    for (const char* value : {"x", "y"})
        runOnAll("aPropertyInsert", "PropertySelectForm", [&] { user.type("ValueEdit", value); });
    runOnAll("aPropertyDelete", "PropertySelectForm", [&] { user.type("ValueEdit", "x"); });
    EXPECT_EQ(rows("SELECT * FROM PersonProperty ORDER BY PersonId"), QStringList({"101|1|y", "10101|1|y"}));
}

TEST_F(Classifying, AFailedGroupStopsTheBatchAndKeepsTheTicks)
{
    expectDatabaseErrors();
    db::remove("Person", equals("PersonId", 10101));
    runOnAll("aGroupInsert", "GroupSelectForm", [&] { user.choose("Combo", 1); });
    EXPECT_EQ(prompts.take().last(), "خطایی رخ داده است !!!");
    EXPECT_EQ(rows("SELECT * FROM PersonGroup"), QStringList{"101|1"});
    EXPECT_EQ(GridDriver(user)->tickedCount(), 4);
}

} // namespace
