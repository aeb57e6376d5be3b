#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "sms/SmsFixture.h"
#include "sms/records/SmsLines.h"
#include "sms/records/SmsSettings.h"
#include "sms/screens/SmsBatch.h"
#include "sms/screens/SmsLineEdit.h"
#include "sms/screens/SmsMessage.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

class SmsScreens : public UiTest, public SmsOffice {
protected:
    /// A provider that has credit and accepts everything.
    SmsScreens()
    {
        provider.handler = [this](const HttpServer::Request& request) -> HttpServer::Answer {
            if (request.path.contains("getData"))
                return {R"({"errCode":"0","result":{"credit":500}})"};
            delivered << QJsonDocument::fromJson(request.body).object();
            return {accepted};
        };
    }

    void chooseLineNext()
    {
        user.onDialog("SMSLineSelectForm", [this] {
            EXPECT_EQ(user.text("Credit"), "موجودی: 500 ریال");
            user.press("Enter");
        });
    }

    /// Sends all that waits in the outbox, agreeing to both questions.
    void sendAll(const QString& action)
    {
        user.trigger("SelectAllWaiting");
        prompts.answer(true);
        chooseLineNext();
        prompts.answer(true);
        user.trigger(action);
    }

    QString lastMessage() { return prompts.take().back(); }

    QList<QJsonObject> delivered;
};

TEST_F(SmsScreens, FromANewLineToThePaidReceiptsMessage)
{
    user.open("SMSLineForm");
    user.onDialog("SMSLineEditForm", [&] {
        user.choose("SMSSamanehId", "SMSMelli");
        user.type("SMSLine", QString::number(line));
        user.type("SMSUser", "charity");
        user.type("SMSPass", secret);
        // A line is tried as it is typed, before it is stored.
        user.trigger("aCheckInternet");
        user.trigger("aCheckWebService");
        EXPECT_EQ(user.text("State"), "وب سرویس فعال است");
        EXPECT_EQ(QJsonDocument::fromJson(provider.take().back().body)["pass"].toString(), secret);
        user.choose("SMSActive", true);
        EXPECT_FALSE(user.field("SMSPass").isEnabled());
        user.press("Ctrl+S; Esc");
    });
    user.trigger("aNewLine");
    user.onDialog("SMSSecurityForm", [&] {
        user.trigger("aSave");
        EXPECT_EQ(user.redFields().size(), 3);
        user.choose("UserId", 1);
        user.choose("SMSLine", line);
        user.choose("AllowSend", true);
        user.trigger("aSave");
    });
    user.trigger("aNewSecurity");
    EXPECT_EQ(GridDriver(user, "Permissions").lines(),
              QStringList{"مدير سيستم|30001234567|تایید درخواست و ارسال مستقیم پیامک"});

    user.open("SMSAutoForm");
    user.turnTo(2);
    GridDriver(user).select(8);
    user.trigger("aStateChange");
    chooseLineNext();
    user.trigger("aLineChange");
    user.onDialog("SMSMessageForm", [&] {
        user.type("Message", "{نام}: {مبلغ}");
        user.trigger("aAccept");
    });
    user.trigger("aSMSText");

    db::execute("INSERT INTO Eshterak (EshterakId, PersonId) VALUES (7, 101)");
    db::execute("INSERT INTO EshterakGhabz (EshterakGhabzId, EshterakId, Amount, EshterakGhabzStateId) "
                "VALUES (70, 7, 250000, 1)");
    for (int attempt = 0; attempt < 2; ++attempt)
        TEshterakGhabz(70).PardakhtGhabz({1, "", 1, TodaySolarDate});
    Tprojehsms::sendUnsent();

    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0]["msg"].toString(), "علي: 250000");
    EXPECT_EQ(delivered[0]["pass"].toString(), secret);
}

TEST_F(SmsScreens, ATokenIsNeverShownAndSurvivesAnEdit)
{
    addLine("PishgamRayan");
    user.open("SMSLineForm");
    EXPECT_EQ(GridDriver(user, "Lines").column("SMSUser"), QStringList{"********"});

    user.open<TSMSLineEditForm>({false, line});
    EXPECT_EQ(user.text("SMSUser") + user.text("SMSPass"), "");
    EXPECT_EQ(qobject_cast<QLineEdit*>(user.field("SMSUser").editor())->echoMode(), QLineEdit::Password);
    user.choose("SMSActive", false);
    user.trigger("aCheckInternet");
    provider.handler = [](const auto&) { return HttpServer::Answer{R"({"statusCode":1,"credit":900})"}; };
    user.trigger("aCheckWebService");
    user.trigger("aCheckMojody");
    EXPECT_EQ(user.text("State"), "900 ریال");
    EXPECT_EQ(QString(provider.take().back().headers["authorization"]), secret);

    user.choose("SMSSamanehId", "SMSMelli");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList{"SMSUser"});

    expectDatabaseErrors();
    EXPECT_FALSE(saveSmsPermission({1, line, false}));
    EXPECT_EQ(lastMessage(), "کاربر و خط وارد شده تکراري است.");
}

TEST_F(SmsScreens, ComposingCountsPartsAndInsertsPlaceholdersBetweenBlanks)
{
    auto& dialog = user.open<TSMSMessageForm>({"Cash", "Cash", QString(70, 'x')});
    EXPECT_EQ(user.widget<QLabel>("Counter").text(), "تعداد پیامک :2   تعداد کاراکتر: 70   کاراکتر باقی مانده: 70");

    for (const auto& [caret, expected] : {std::pair{"Home", "{نام} abc"}, {"End", "abc {نام}"}}) {
        user.type("Message", "abc");
        user.press(caret);
        QTest::mouseDClick(&user.widget<QLabel>("SMSField1"), Qt::LeftButton);
        EXPECT_EQ(user.text("Message"), expected);
    }
    EXPECT_FALSE(user.canTrigger("aAccept"));
    user.press("Esc");
    EXPECT_FALSE(dialog.result);
}

TEST_F(SmsScreens, ABatchQueuesForApprovalAndCountsWhomItCannotReach)
{
    auto page = std::make_unique<Form>("donors");
    auto* donors = new Grid(page.get(), {.columns = {col::number("PersonId", "id")}, .ticks = true});
    Batches batches(page.get(), *donors);
    page->setContent(ui::Column{batches.add(smsBatch({"Person", "Person"})), *donors});
    user.open(std::move(page));
    donors->load("SELECT PersonId FROM Person");
    donors->tickAll();

    user.trigger("aSMS");
    EXPECT_EQ(lastMessage(), "امکان ارسال پیامک برای شما وجود ندارد");

    addLine();
    user.onDialog("SMSMessageForm", [&] {
        user.type("Message", "{نام}");
        user.trigger("aRequestSend");
    });
    user.trigger("aSMS");
    EXPECT_EQ(prompts.take().value(0), "تعداد پیامک های نیازمند تایید : 2\nتعداد پیامک های دارای اشکال : 1");
    EXPECT_EQ(rows("SELECT Message, SMSLine, Send FROM SMSSend ORDER BY PersonId"),
              QStringList({"علي|0|0", "مريم|0|0"}));
}

TEST_F(SmsScreens, TheOutboxSendsInGroupsOfAHundred)
{
    addLine();
    operation([&] {
        for (int i = 0; i < 201; ++i)
            queue();
    });
    user.open("SMSSendForm");
    sendAll("aSendGroup");

    std::vector<qsizetype> sizes;
    for (const QJsonObject& request : delivered)
        sizes.push_back(request["content"].toArray().size());
    EXPECT_THAT(sizes, testing::ElementsAre(100, 100, 1));
    EXPECT_EQ(lastMessage(), "تعداد پیامک های ارسال شده : 201");
    user.turnTo(1);
    EXPECT_EQ(GridDriver(user)->size(), 201);
}

TEST_F(SmsScreens, TheOutboxCountsOnlyWhatItReallySent)
{
    addLine();
    const Id takenMeanwhile = queue();
    queue();
    queue();
    user.open("SMSSendForm");
    Tprojehsms::DirectSend(takenMeanwhile);
    provider.handler = [usual = provider.handler, calls = 0](const HttpServer::Request& request) mutable {
        return ++calls == 2 ? HttpServer::Answer{R"({"errCode":"9","result":"no"})"} : usual(request);
    };
    sendAll("aSendSingle");
    EXPECT_EQ(lastMessage(), "تعداد پیامک های ارسال شده : 1");
    EXPECT_EQ(GridDriver(user)->size(), 1);
    EXPECT_EQ(delivered.size(), 2);

    user.turnTo(1);
    user.trigger("SelectAllSent");
    db::execute(Sql("UPDATE SMSSend SET SMSLine = 5 WHERE SMSId = ?", takenMeanwhile));
    prompts.answer(true);
    user.trigger("aResend");
    EXPECT_EQ(lastMessage(), "تعداد پیامک های ارسال شده : 1\nتعداد پیامک های دارای اشکال : 1");
}

TEST_F(SmsScreens, TheOutboxTellsAMessageThatMayHaveGoneOutFromOneThatWaits)
{
    addLine();
    queue();
    const Id mayHaveGoneOut = queue();
    provider.handler = [](const auto&) { return HttpServer::Answer{"<html>"}; };
    EXPECT_EQ(Tprojehsms::DirectSend(mayHaveGoneOut, line, false), SmsResult::Failed);

    user.open("SMSSendForm");
    GridDriver waitingList(user);
    EXPECT_EQ(waitingList.lines().size(), 2);
    EXPECT_EQ(waitingList.column("State"), QStringList({"در انتظار تایید ارسال", "بدون وضعیت"}));
    user.tick("StateCheck");
    user.choose("StateCombo", "در انتظار تایید ارسال");
    user.trigger("aFilter");
    EXPECT_EQ(waitingList.column("SMSId"), QStringList{QString::number(mayHaveGoneOut)});
}

TEST_F(SmsScreens, TheOutboxFiltersThinsOutAndRejects)
{
    addLine();
    for (const char* mobile : {"09120000001", "09120000002", "09120000001", "09120000003"})
        queue(mobile);
    db::execute("UPDATE SMSSend SET Time = '10:30:45' WHERE SMSId = 401");
    user.open("SMSSendForm");
    GridDriver waitingList(user);

    user.tick("ToTimeCheck");
    user.type("ToTimeEdit", "103044");
    user.trigger("aFilter");
    user.trigger("aDeleteRepeated");
    EXPECT_EQ(waitingList.column("Mobile"), QStringList({"09120000001", "09120000002"}));

    user.onDialog("AInputBoxForm", [&] {
        user.type("1");
        user.press("Enter");
    });
    user.trigger("aSelectSome");
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(rows("SELECT SMSId FROM SMSSend ORDER BY SMSId"), QStringList({"201", "401"}));
}

TEST_F(SmsScreens, TheObjectFilterOffersTheObjectsOfTheChosenPart)
{
    addLine();
    for (int i = 0; i < 2; ++i)
        queue();
    db::execute("UPDATE SMSSend SET PartName = 'Eshterak', "
                "ObjectName = CASE SMSId WHEN 101 THEN 'Eshterak' ELSE 'EshterakGhabz' END");
    user.open("SMSSendForm");
    const auto listed = [&] {
        user.trigger("aFilter");
        return GridDriver(user).column("SMSId");
    };

    user.tick("ObjectCheck");
    user.choose("ObjectCombo", "ش قبض اشتراک");
    EXPECT_EQ(listed(), QStringList{"201"});
    user.tick("PartCheck");
    EXPECT_EQ(listed(), QStringList{});
    user.choose("PartCombo", "امور مشترکین");
    EXPECT_EQ(listed(), QStringList{"101"});
}

TEST_F(SmsScreens, TheOutboxFollowsUpASentMessageAndShowsItsRequestedTime)
{
    addLine();
    Tprojehsms::sendsms("سلام", AnyDonor, 101, line, {1405, 11, 2, 9, 30});
    user.open("SMSSendForm");
    user.turnTo(1);
    provider.play({R"({"errCode":"0","result":{"status":"delivered"}})"});
    user.trigger("SelectAllSent");
    prompts.answer(true);
    user.trigger("aCheckState");

    EXPECT_EQ(lastMessage(), "وضعیت پیامک های انتخابی بررسی و بروز شد");
    EXPECT_EQ(GridDriver(user).column("State"), QStringList{"وضعیت : delivered"});
    EXPECT_EQ(GridDriver(user).column("SendTimeStr"), QStringList{"آینده: 9:30-1405/11/2"});
}

TEST_F(SmsScreens, BirthdayGreetingsNeedATextAndReportProblems)
{
    addLine();
    db::execute("UPDATE Person SET BirthDate = '1360/10/05', Cash = CASE WHEN PersonId = 201 THEN 1 END");
    user.open("SMSSettingForm");
    user.press("Esc");

    user.open("smsBirthdayForm");
    user.trigger("aSendSMS");
    EXPECT_EQ(lastMessage(), "اطلاعات ورودی اشکال دارد");

    smssettings::write({{"BirthdayText", "{نام}"}});
    user.choose("Cash", "خیر");
    user.trigger("aFilter");
    user.trigger("aSendSMS");
    EXPECT_EQ(ini::read(ini::BirthDateCash), "0");
    EXPECT_EQ(lastMessage(), "تعداد پیامک های ارسال شده : 1\nتعداد پیامک های دارای اشکال : 1");
    EXPECT_EQ(rows("SELECT Message FROM SMSSend"), QStringList{"علي"});
}

TEST_F(SmsScreens, TheBirthdayScreenGreetsNobodyTwiceForADayNorWhomCouridaGreeted)
{
    addLine();
    smssettings::write({{"BirthdayText", "{نام}"}});
    db::execute("INSERT INTO Person (PersonId, Name, Mobile) VALUES (401, 'زهرا', '09121110004')");
    db::execute(Sql("UPDATE Person SET BirthDate = ?", "1360" + TodaySolarDate.mid(4)));
    // As Courida leaves a greeting that it sent
    const Id byCourida = queue("09121110004");
    db::execute(Sql("UPDATE SMSSend SET Send = 1 WHERE SMSId = ?", byCourida));
    db::insert("BirthdayGreeting", {{"Date", TodaySolarDate}, {"PersonId", 401}, {"SMSId", byCourida}});
    provider.handler = [usual = provider.handler, calls = 0](const HttpServer::Request& request) mutable {
        return ++calls == 2 ? HttpServer::Answer{R"({"errCode":"9","result":"no"})"} : usual(request);
    };

    user.open("smsBirthdayForm");
    for (const char* counts : {"1\nتعداد پیامک های دارای اشکال : 2", "1\nتعداد پیامک های دارای اشکال : 1",
                               "0\nتعداد پیامک های دارای اشکال : 1"}) {
        user.trigger("aSendSMS");
        EXPECT_EQ(prompts.take().front(), QString("تعداد پیامک های ارسال شده : ") + counts);
    }
    EXPECT_EQ(delivered.size(), 2) << "the refused greeting is sent again, and nothing else";
    EXPECT_EQ(rows("SELECT PersonId, Send FROM SMSSend WHERE PersonId IS NOT NULL ORDER BY PersonId"),
              QStringList({"101|1", "201|1"}));
    EXPECT_EQ(rows("SELECT PersonId FROM BirthdayGreeting ORDER BY PersonId"), QStringList({"101", "201", "401"}));
}

TEST_F(SmsScreens, ATestMessageIsCalledSentOnlyWhenItWasAndWhyNotComesAfter)
{
    addLine();
    user.open("smsTestForm");
    const std::pair<const char*, QStringList> refusals[]{
        {"", {"Mobile", "Message"}}, {"912123456", {"Mobile", "Message"}}, {"9121234567", {"Message"}}};
    for (const auto& [mobile, red] : refusals) {
        user.type("Mobile", mobile);
        user.trigger("aSend");
        EXPECT_EQ(user.redFields(), red) << mobile;
        if (red.contains("Mobile")) { // an empty one is only framed
            EXPECT_EQ(user.field("Mobile").hintShown(), *mobile ? MobileDigitsText : "") << mobile;
        }
        EXPECT_EQ(prompts.take(), QStringList{"اطلاعات ورودی اشکال دارد"});
    }
    user.type("Message", "سلام");
    user.trigger("aSend");
    provider.play({R"({"errCode":"9","result":"no"})"});
    user.trigger("aSend");
    ini::write(ini::SMSMelliAddress, "");
    user.trigger("aSend");
    EXPECT_THAT(prompts.take(), testing::ElementsAre("ارسال شد\n101", "درخواست ارسال ثبت شد", "no",
                                                     "درخواست ارسال ثبت شد", containing("نشانی سرویس تنظیم نشده است")));
    EXPECT_EQ(rows("SELECT Mobile, PersonId, Send FROM SMSSend ORDER BY SMSId"),
              QStringList({"9121234567|NULL|1", "9121234567|NULL|0", "9121234567|NULL|0"}));
}

} // namespace
