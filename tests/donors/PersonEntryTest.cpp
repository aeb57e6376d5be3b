#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/ProgramSettings.h"
#include "demo/Demo.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/entry/SameDonor.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

class PersonEntry : public UiTest {
protected:
    void typeName(const QString& name, const QString& family)
    {
        user.type("Name", name);
        user.type("Family", family);
    }
};

TEST_F(PersonEntry, RegistersWithKeyStampsAndSalutation)
{
    db::insert("PreNames", {{"PreNameId", 1}, {"PreNameText", "خانم"}});
    db::insert("PostNames", {{"PostNameId", 1}, {"PostNameText", "و خانواده"}});

    auto& plain = user.open<TPersonEditForm>();
    typeName("رضا", "نادر");
    user.type("NationalCode", "1a2b3");
    user.press("Ctrl+S");
    EXPECT_EQ(prompts.take(), QStringList{"دهشمند با شماره زیر ثبت شد\nش دهشمند : 101"});
    ASSERT_TRUE(plain.result);
    EXPECT_EQ(plain.result->PersonEditResultId, 101);
    EXPECT_EQ(plain.result->PersonEditResultName, "رضا نادر");

    auto& titled = user.open<TPersonNewForm>();
    typeName("زهرا", "صدر");
    user.choose("PreNameId", 1);
    user.choose("PostNameId", 1);
    user.choose("Sex", 0);
    user.press("Ctrl+Enter");
    EXPECT_FALSE(titled.isOpen());

    EXPECT_EQ(rows("SELECT PersonId, BranchId, Year, UserId, InsertDate, Accept, Sex, NationalCode, Title FROM Person"
                   " WHERE CreateInfo <> '' ORDER BY PersonId"),
              QStringList({"101|1|1405|1|1405/10/05|NULL|NULL|123|حضور محترم سرور گرامی  رضا نادر",
                           "201|1|1405|1|1405/10/05|1|0||حضور محترم سرور گرامی خانم زهرا صدر و خانواده"}));
}

TEST_F(PersonEntry, ANewDonorIsWelcomedBySms)
{
    demo::fill();
    db::execute("UPDATE SMSAuto SET Active = 1, SMSLine = (SELECT MIN(SMSLine) FROM SMSLine) WHERE Name = 'PersonNew'");
    db::execute("UPDATE SMSLine SET gsm = 1"); // it waits in the queue
    user.open<TPersonNewForm>();
    typeName("رضا", "نادر");
    user.type("Mobile", "09120000000");
    user.press("Ctrl+S");
    EXPECT_EQ(rows("SELECT Mobile, ObjectId FROM SMSSend WHERE PersonId = 4101"), QStringList{"09120000000|4101"});
}

TEST_F(PersonEntry, TheWelcomeSentWhileSavingFindsTheNewDonorLikeNobody)
{
    demo::fill();
    db::execute("UPDATE SMSAuto SET Active = 1, SMSLine = (SELECT MIN(SMSLine) FROM SMSLine) WHERE Name = 'PersonNew'");
    ini::write({{ini::SMSMelliAddress, "http://127.0.0.1:9"}, {ini::Online, "True"}}); // the save waits for it
    DirectSMSAutoSend = true;
    user.open<TPersonEditForm>();
    user.type("Mobile", "09120000000");
    typeName("ژاله", "دهشمند");
    // The button takes the focus from the family, whose check of similar names waits for the next round of events.
    QTest::mouseClick(&user.widget<QPushButton>("aSave"), Qt::LeftButton);
    UiDriver::settle();
    EXPECT_TRUE(prompts.take().contains("دهشمند با شماره زیر ثبت شد\nش دهشمند : 4101"));
}

TEST_F(PersonEntry, TheClerkLearnsThatTheDonorIsSavedAndThenThatHisWelcomeCouldNotGoOut)
{
    demo::fill();
    db::execute("UPDATE SMSAuto SET Active = 1, SMSLine = (SELECT MIN(SMSLine) FROM SMSLine) WHERE Name = 'PersonNew'");
    ini::write({{ini::SMSMelliAddress, "http://127.0.0.1:9"}, {ini::Online, "True"}}); // refused at once
    DirectSMSAutoSend = true;
    const Sql welcome("SELECT State, ClaimedAt FROM SMSSend WHERE PersonId = 4101");
    QStringList seenMeanwhile;
    prompts.whileShown = [&] { seenMeanwhile << rows(welcome); };

    user.open<TPersonNewForm>();
    typeName("رضا", "نادر");
    user.type("Mobile", "09120000000");
    user.press("Ctrl+S");
    EXPECT_THAT(prompts.take(),
                testing::ElementsAre("دهشمند با شماره زیر ثبت شد\nش دهشمند : 4101", containing("برقرار نشد")));
    EXPECT_EQ(seenMeanwhile, QStringList({"بدون وضعیت|NULL", "بدون وضعیت|NULL"}));
    EXPECT_EQ(rows(welcome), QStringList{"بدون وضعیت|NULL"});
}

TEST_F(PersonEntry, SettingsRequireFieldsAndOneOfEachKindOfContact)
{
    for (const char* setting : {"DonorMobileRequire", "DonorPhoneRequire", "DonorJobRequire"})
        settings::set(setting, "1");
    auto& form = user.open<TPersonEditForm>();
    typeName("رضا", "نادر");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList({"Job", "Tell", "Mobile", "Mobile2", "OfficeTell", "HomeTell"}));

    user.type("Job", "بنا");
    user.type("Mobile2", "09120000000");
    user.type("HomeTell", "12345");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"HomeTell"});
    EXPECT_EQ(db::count("Person"), 0);

    user.type("HomeTell", "12345678");
    user.press("Ctrl+S");
    EXPECT_TRUE(form.result);
}

TEST_F(PersonEntry, ChoosingADuplicateEditsThatDonor)
{
    demo::fill();
    const qint64 donors = db::count("Person");
    auto& form = user.open<TPersonEditForm>();
    user.onDialog("SameDonorForm", [&] {
        GridDriver list(user);
        EXPECT_EQ(list.column("PersonId"), QStringList({"101", "4001"}));
        list.doubleClick(demo::duplicateDonor);
    });
    typeName("محمد", "حسین");
    user.press("Enter");
    EXPECT_EQ(user.text("Family"), "حسینی");

    user.type("Job", "بنا");
    user.press("Ctrl+S");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(form.result->PersonEditResultId, demo::duplicateDonor);
    EXPECT_EQ(db::count("Person"), donors);
    EXPECT_EQ(db::find("Person", "PersonId", demo::duplicateDonor).text("Job"), "بنا");
}

TEST_F(PersonEntry, TheDuplicateListFindsAPartOfTheTextInItsColumnsInTheOrderOfKeys)
{
    // Entered out of the order of their keys, in both forms of yeh and kaf.
    const struct {
        Id key;
        const char* name;
        const char* family;
        const char* column;
        const char* number;
    } entered[] = {
        {305, "علی", "کاظمی", "Mobile", "09121112233"},  {102, "علي", "كاظمي", "Mobile2", "00989121112233"},
        {201, "رضا", "کاظمی", "Tell", "9121112"},        {150, "علی", "ناظمی", "Fax", "02191211120"},
        {400, "مریم", "نادری", "Mobile", "09350001111"},
    };
    for (const auto& [key, name, family, column, number] : entered)
        db::insert("Person", {{"PersonId", key}, {"Name", name}, {"Family", family}, {column, number}});
    db::update("Person", {{"Mobile2", "0935000111x"}, {"HomeTell", "021-9121112"}}, equals("PersonId", 400));
    using donors::Likeness;
    struct Case {
        Likeness likeness;
        QString text;
        QString name;
        QStringList listed;
    };
    const auto expectListed = [&](const std::vector<Case>& cases) {
        for (const auto& [likeness, text, name, listed] : cases) {
            Form& list = user.open<TSameDonorForm>({likeness, text, name});
            EXPECT_EQ(GridDriver(user).column("PersonId"), listed) << text.toStdString();
            list.dismiss();
        }
    };
    expectListed({
        {Likeness::Mobile, "912111", {}, {"102", "305"}},
        {Likeness::Phone, "912111", {}, {"150", "201", "400"}},
        {Likeness::Mobile, "09121112233", {}, {"305"}},
        {Likeness::Mobile, "2233", {}, {"102", "305"}},
        {Likeness::Mobile, "0935000111", {}, {"400"}}, // in both of his mobiles, and listed once
        {Likeness::Mobile, "111X", {}, {"400"}},
        {Likeness::Phone, "-91", {}, {"400"}},
        {Likeness::Mobile, "0936", {}, {}},
        {Likeness::Name, "کاظمی", "علی", {"102", "305"}},
        {Likeness::Name, "ظمی", {}, {"102", "150", "201", "305"}},
    });

    // A number that changes is found by what it holds now, and a donor who leaves is found no more.
    db::update("Person", {{"Mobile", "09190001122"}, {"Tell", "9121112"}}, equals("PersonId", 305));
    db::remove("Person", equals("PersonId", 150));
    expectListed({
        {Likeness::Mobile, "912111", {}, {"102"}},
        {Likeness::Mobile, "0919000", {}, {"305"}},
        {Likeness::Phone, "912111", {}, {"201", "305", "400"}},
    });
}

TEST_F(PersonEntry, AnEditLogsItsChangesAndLeavesTheRestToOthers)
{
    db::insert("Person", {{"PersonId", 101},
                          {"Name", "رضا"},
                          {"Family", "نادر"},
                          {"InsertDate", "1400/01/01"},
                          {"Mobile", "09120000000"}});
    user.open<TPersonEditForm>({101});
    db::update("Person", {{"Job", "بنا"}}, equals("PersonId", 101));
    user.focus("Mobile"); // leaving it must not find the donor himself
    user.type("FatherName", "حسن");
    user.press("Ctrl+S");

    EXPECT_EQ(rows("SELECT FatherName, Job, Sex FROM Person"), QStringList{"حسن|بنا|NULL"});
    EXPECT_EQ(db::count("LogData"), 1);
}

TEST_F(PersonEntry, AFailedSaveKeepsWhatWasTypedAndOpensNoFolder)
{
    expectDatabaseErrors();
    auto& form = user.open<TPersonNewForm>();
    typeName("رضا", "نادر");
    for (const char* button : {"aSaveClose", "aSaveFolder"}) {
        failStatement(3);
        user.trigger(button);
        EXPECT_TRUE(prompts.take().value(0).startsWith("اطلاعات ذخیره نشد. شرح خطا: "));
        EXPECT_TRUE(form.isOpen());
        EXPECT_EQ(user.text("Family"), "نادر");
    }
    EXPECT_EQ(db::count("Person"), 0);

    user.trigger("aSaveClose");
    EXPECT_EQ(rows("SELECT PersonId FROM Person"), QStringList{"101"});
}

} // namespace
