#include "core/Files.h"
#include "core/SettingIni.h"
#include "db/ProgramSettings.h"
#include "frame/Office.h"
#include "frame/records/Accounting.h"

using testing::ElementsAre;

namespace {

using SettingForm = UiTest;

TEST_F(SettingForm, SavesWhatWasChangedAllOrNothing)
{
    db::remove("Setting", "SettingName = 'DonorJobRequire'");
    settings::set("DonorSexRequire", "1 ");
    user.open("SettingForm");
    user.tick("DonorJobRequire");
    user.type("Noavaran2Folder", "D:/json");

    failStatement(5); // the folder's
    user.trigger("aSave");
    EXPECT_TRUE(statementFailed());
    EXPECT_THAT(prompts.take(), ElementsAre(testing::Ne("اطلاعات ذخیره شد")));
    EXPECT_EQ(settings::value("DonorJobRequire"), Value());

    user.trigger("aSave");
    EXPECT_THAT(prompts.take(), ElementsAre("اطلاعات ذخیره شد"));
    EXPECT_EQ(settings::text("DonorJobRequire"), "1");
    EXPECT_EQ(settings::text("Noavaran2Folder"), "D:/json");
    // Shown unticked, since only "1" is on, and left alone.
    EXPECT_EQ(settings::text("DonorSexRequire"), "1 ");
}

TEST_F(SettingForm, StaysUsableWhenTheAccountingPasswordCannotBeRead)
{
    accounting::store({"here", "sa", "secret"});
    settings::set("Parsian_Password", settings::text("Parsian_Password").chopped(8));
    user.open("SettingForm");
    EXPECT_EQ(prompts.take().size(), 1);
    EXPECT_EQ(user.text("Parsian_UserName"), "sa");
    user.trigger("aSave");
    EXPECT_THAT(prompts.take(), ElementsAre("اطلاعات ذخیره شد"));
}

TEST_F(SettingForm, StoresTheAccountingLoginOnceItHasConnected)
{
    const Sql stored = "SELECT SettingId FROM Setting WHERE SettingName LIKE 'Parsian%' ORDER BY 1";
    const QString password = "p};DATABASE=other;";
    user.open("SettingForm");
    user.type("Parsian_InstanceName", TestDatabase::onPostgres() ? TestDatabase::server().host : "here");
    user.type("Parsian_Password", password);

    for (const char* driver : {"", "No such driver"}) {
        ini::write(ini::AccountingDriver, driver);
        user.trigger("aParsianConnect");
        EXPECT_THAT(prompts.take(), ElementsAre(mentions("امكان اتصال به پایگاه داده پارسیان سرور وجود ندارد\n")));
    }
    EXPECT_THAT(rows(stored), ElementsAre());

    // A year of its own, because the server is shared with other tests.
    TodayYearText = "1391";
    ini::write(ini::AccountingDriver, TestDatabase::onPostgres() ? "PostgreSQL Unicode" : "SQLite3");
    std::optional<ServerDatabase> booksOnServer;
    if (TestDatabase::onPostgres()) {
        booksOnServer.emplace("db_1391");
        user.type("Parsian_UserName", db::queryValue("SELECT CAST(current_user AS TEXT)").text());
    }
    user.trigger("aParsianConnect");
    keepToOwner(installation.folder() + "/db_1391"); // the accounting program's, made as it likes
    EXPECT_THAT(prompts.take(), ElementsAre("اتصال با موفقیت برقرار شد و تنظیمات اتصال ذخیره گشت"));
    EXPECT_THAT(rows(stored), ElementsAre("24", "25", "26"));
    EXPECT_FALSE(settings::text("Parsian_Password").contains(password));
    EXPECT_EQ(accounting::storedLogin().password, password);

    const auto books = accounting::connect(accounting::storedLogin());
    books->run("CREATE TABLE Voucher (Amount BIGINT, Note VARCHAR(50))");
    for (const bool kept : {true, false}) {
        Transaction transaction(*books);
        books->execute(Sql("INSERT INTO Voucher VALUES (?, ?)", 9'000'000'000, "قبض"));
        if (kept)
            transaction.commit();
    }
    const db::Table vouchers = books->query("SELECT Amount, Note FROM Voucher");
    EXPECT_THAT(vouchers.numbers("Amount"), ElementsAre(9'000'000'000));
    EXPECT_THAT(vouchers.texts("Note"), ElementsAre("قبض"));
}

} // namespace
