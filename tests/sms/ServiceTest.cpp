#include "core/Clock.h"
#include "core/Http.h"
#include "core/Secrets.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "sms/SmsFixture.h"
#include "sms/records/Birthdays.h"
#include "sms/records/Placeholders.h"
#include "sms/records/Sms.h"
#include "sms/records/SmsLines.h"
#include "sms/records/SmsQueue.h"
#include "sms/records/SmsSettings.h"
#include "sms/records/Text.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tprojehsms;

namespace {

/// One record of every kind, each with the key 7, all of donor 101.
void addRecords()
{
    for (const char* row :
         {"Eshterak (EshterakId, PersonId, Amount) VALUES (7, 101, 500000)",
          "EshterakGhabz (EshterakGhabzId, EshterakId, Amount) VALUES (7, 7, 9000000000)",
          "Gholak (GholakId) VALUES (7)", "GholakPerson (GholakPersonId, GholakId, PersonId) VALUES (7, 7, 101)",
          "GholakGhabz (GholakGhabzId, GholakId, PersonId) VALUES (7, 7, 101)",
          "Cash (CashId, PersonId) VALUES (7, 101)", "OrderGhabz (OrderGhabzId, PersonId) VALUES (7, 101)",
          "ProductOrder (ProductOrderId, OrderGhabzId) VALUES (7, 7)",
          "ZebhEshterak (ZebhEshterakId, PersonId) VALUES (7, 101)",
          "ZebhGhabz (ZebhGhabzId, PersonId) VALUES (7, 101)", "ZebhOrder (ZebhOrderId, ZebhGhabzId) VALUES (7, 7)"})
        db::execute(Sql("INSERT INTO") + row);
}

TEST(SmsMobile, IsTenOrElevenDigits)
{
    EXPECT_EQ(checkmobile("9121234567"), "09121234567");
    EXPECT_EQ(checkmobile("09121234567"), "09121234567");
    for (const char* bad : {"", "+912345678", " 9121234567", "0912-123456", "091212345678", "۰۹۱۲۱۲۳۴۵۶۷"})
        EXPECT_EQ(checkmobile(bad), std::nullopt) << bad;
}

TEST(SmsText, CountsFromOneWrapsAndSplits)
{
    EXPECT_EQ(Ttext::PosStrStartFrom("a", "banana", 3), 4);
    EXPECT_EQ(Ttext::CopyStr("banana", 2, 3), "ana");
    EXPECT_EQ(Ttext::StringBrackToLines("one two-three\nabcdefghij", 8), "one two-\r\nthree\r\nabcdefgh\r\nij");
    QStringList pieces{"x"};
    EXPECT_EQ(Ttext::StrToArray(",;", "a, b;c", pieces), 3);
    EXPECT_EQ(pieces, QStringList({"x", "a", "b", "c"}));
}

TEST_F(SmsTest, QueuesTheFilledTextForTheDonorBehindARecord)
{
    addRecords();
    addLine("SMSMelli", 5);
    const SmsTopic receipt{"Eshterak", "EshterakGhabz"};
    EXPECT_EQ(Requestsms("{نام كامل}: {مبلغ} '@?", receipt, 7, 5, {1405, 11, 2, 8, 15}), 101);
    EXPECT_EQ(rows("SELECT PersonId, DateTime, Date, Time, Message, Mobile, ObjectName, ObjectId, SMSLine, "
                   "RequestSendUser, AllowSendUser, SendDay FROM SMSSend"),
              QStringList{"101|2026/12/26 10:30:00|1405/10/05|10:30:00|علي رضايي: 9000000000 '@?|09121110001|"
                          "EshterakGhabz|7|5|مدير سيستم|NULL|2"});

    db::execute("INSERT INTO SMSField VALUES (999, 'All', 'Person', '{none}', 'SELECT 1 WHERE 0 = @')");
    EXPECT_EQ(Requestsms("{none}", AnyDonor, 101), std::nullopt);
    EXPECT_EQ(Requestsms("no mobile", AnyDonor, 301), std::nullopt);
    EXPECT_EQ(Requestsms("no receipt", receipt, 8), std::nullopt);
    EXPECT_EQ(Requestsms("no such kind", {"All", "Users"}, 1), std::nullopt);
    CurrentBranchId = 100;
    EXPECT_EQ(Requestsms("no key", AnyDonor, 101), std::nullopt);
    EXPECT_EQ(db::count("SMSSend"), 1);
}

TEST_F(SmsTest, EveryEventFindsItsDonorAndFillsAllItsPlaceholders)
{
    addRecords();
    for (const db::Row event : db::query("SELECT * FROM SMSAuto")) {
        const SmsTopic topic{event.text("PartName"), event.text("ObjectName")};
        const Id object = topic.ObjectName == "Person" ? 101 : 7;
        EXPECT_EQ(sendsmsAuto(event.text("Name"), object, true, true, false), SmsResult::Queued);
        EXPECT_TRUE(Requestsms(smsFieldsOf(topic).texts("FieldName").join(' '), topic, object));
    }
    EXPECT_EQ(db::count("SMSSend", "PersonId = 101 AND Message NOT LIKE '%{%'"), 2 * 23);
}

TEST_F(SmsTest, AMessageWrittenWhileItsDonorIsMergedAwayGoesToTheKeptDonor)
{
    addRecords();
    db::execute("UPDATE Cash SET PersonId = 201 WHERE CashId = 7");
    int go[2], merged[2];
    ASSERT_EQ(::pipe(go) + ::pipe(merged), 0);
    char signal = 0;

    // Another computer merges donor 201 into 101 when it is told.
    db::connection().close(); // an open connection must not cross a fork
    const pid_t merger = fork();
    if (merger == 0) {
        bool done = false;
        try {
            db::connection().reconnect();
            if (::read(go[0], &signal, 1) == 1) {
                Transaction merge;
                for (const char* table : {"Cash", "SMSSend"})
                    db::execute(Sql(QString("UPDATE %1 SET PersonId = 101 WHERE PersonId = 201").arg(table)));
                db::execute("DELETE FROM Person WHERE PersonId = 201");
                merge.commit();
                done = ::write(merged[1], "m", 1) == 1;
            }
        } catch (const std::exception&) {
        }
        _exit(done ? 0 : 1);
    }
    db::connection().reconnect();

    // It is told just after the message has found its donor, and has its chance, unless this computer holds the
    // writer's turn.
    db::connection().beforeStatement = [&](const Sql& statement) {
        if (!statement.text().contains("FROM SMSField") || signal != 0)
            return;
        signal = 'g';
        ASSERT_EQ(::write(go[1], &signal, 1), 1);
        pollfd answer{merged[0], POLLIN, 0};
        ::poll(&answer, 1, 1000);
    };
    EXPECT_TRUE(Requestsms("سلام", {"Cash", "Cash"}, 7));
    db::connection().beforeStatement = nullptr;
    int status = 1;
    waitpid(merger, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(rows("SELECT PersonId, ObjectId FROM SMSSend"), QStringList{"101|7"});
}

TEST_F(SmsTest, ARenumberedLineTakesItsPermissionsWaitingMessagesAndEventsAlong)
{
    const Id renumbered = 30005550000;
    addLine();
    // Left from a deleted line of that number: user 2's stays, user 1's gives way to the renumbered line's.
    ASSERT_TRUE(saveSmsPermission({1, renumbered, false}));
    ASSERT_TRUE(saveSmsPermission({2, renumbered, true}));
    db::update("SMSAuto", {{"SMSLine", line}}, equals("Name", "PersonNew"));
    ASSERT_TRUE(smssettings::write({{"BirthdaySMSLine", QString::number(line)}}));
    queue();
    provider.play({accepted});
    ASSERT_EQ(DirectSend(queue()), SmsResult::Sent);

    ASSERT_TRUE(
        saveSmsLine({renumbered, "charity", secret, "1000", "SMSMelli", false}, db::find("SMSLine", "SMSLine", line)));
    EXPECT_EQ(rows("SELECT UserId, SMSLine, AllowSend FROM SMSSecurity ORDER BY UserId"),
              QStringList({"1|30005550000|1", "2|30005550000|1"}));
    EXPECT_EQ(rows("SELECT SMSLine FROM SMSSend ORDER BY SMSId"), QStringList({"30005550000", "30001234567"}));
    EXPECT_EQ(db::find("SMSAuto", "Name", "PersonNew").number("SMSLine"), renumbered);
    EXPECT_EQ(db::find("SMSSetting", "SettingName", "BirthdaySMSLine").text("SettingValue"), "30005550000");
}

TEST_F(SmsTest, MessagesQueuedOnALineWhileItIsRenumberedGoAlongOrAreRefusedAloud)
{
    const Id renumbered = 30005550000;
    addLine();
    inProcesses(2, [&](int computer) {
        if (computer == 1) {
            // Its screen still shows the old number.
            for (int i = 0; i < 20; ++i) {
                if (!smsqueue::add({{"09121234567", QString::number(i)}, line})) {
                    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("دیگر وجود ندارد")));
                }
                ::usleep(30'000);
            }
            return;
        }
        while (db::count("SMSSend") < 5)
            ::usleep(2'000);
        EXPECT_TRUE(saveSmsLine({renumbered, "charity", secret, "1000", "SMSMelli", true},
                                db::find("SMSLine", "SMSLine", line)));
    });
    EXPECT_EQ(rows("SELECT DISTINCT SMSLine FROM SMSSend"), QStringList{"30005550000"});
    EXPECT_GE(db::count("SMSSend"), 5);
    EXPECT_LT(db::count("SMSSend"), 20);

    // Nor does a message of an event whose line was deleted wait on it unseen.
    db::update("SMSAuto", {{"SMSLine", line}}, equals("Name", "PersonNew"));
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, true, true, false), SmsResult::Faulty);
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("دیگر وجود ندارد")));
}

TEST_F(SmsTest, AUserKeptWhenTheProviderTakesItForATokenIsStoredEncrypted)
{
    addLine();
    const db::Row shown = db::find("SMSLine", "SMSLine", line);
    ASSERT_TRUE(saveSmsLine({line, "charity", shown.text("SMSPass"), "1000", "PishgamRayan", false}, shown));
    const QString stored = db::find("SMSLine", "SMSLine", line).text("SMSUser");
    EXPECT_TRUE(isEncryptedSecret(stored));
    EXPECT_EQ(decryptSecret(stored), "charity");
}

TEST_F(SmsTest, TheDefaultLineIsTheFirstActiveLineOfAProvider)
{
    EXPECT_EQ(firstLine(), 0);
    for (const Id number : {20001, 10001, 15001})
        addLine("SMSMelli", number);
    db::execute("UPDATE SMSLine SET SMSActive = 0 WHERE SMSLine = 10001");
    db::execute("UPDATE SMSLine SET gsm = 1 WHERE SMSLine = 15001");
    EXPECT_EQ(firstLine(), 20001);

    provider.play({accepted});
    EXPECT_EQ(DirectSend(queue("09121234567", "سلام", DefaultSmsLine)), SmsResult::Sent);
    EXPECT_EQ(rows("SELECT SMSLine FROM SMSSend"), QStringList{"20001"});
}

TEST_F(SmsTest, AnEventFollowsItsSwitchTheUserAndItsLine)
{
    addLine();
    db::update("SMSAuto", {{"SMSLine", line}}, equals("Name", "PersonNew"));
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, false, false, true), SmsResult::Skipped);
    EXPECT_EQ(sendsmsAuto("Nothing", 101, true, true, true), SmsResult::Skipped);
    prompts.answer(false);
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, false, true, true), SmsResult::Skipped);
    EXPECT_EQ(sendsmsAuto("PersonNew", 301, true, true, true), SmsResult::Faulty);

    provider.play({accepted});
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, true, true, true), SmsResult::Sent);
    db::execute("UPDATE SMSLine SET gsm = 1");
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, true, true, true), SmsResult::Queued);
    db::execute("UPDATE SMSSecurity SET AllowSend = 0");
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, true, true, true), SmsResult::Queued);
    EXPECT_EQ(rows("SELECT Send, AllowSendUser FROM SMSSend ORDER BY SMSId"),
              QStringList({"1|مدير سيستم", "0|مدير سيستم", "0|NULL"}));
}

TEST_F(SmsTest, AnEventIsRaisedOnlyByACommittedOperation)
{
    addLine();
    db::execute("UPDATE SMSAuto SET Active = 1");
    provider.play({accepted});
    for (const bool commit : {false, true})
        operation([&] {
            raiseSmsEvent("PersonNew", 201);
            return commit;
        });
    EXPECT_EQ(rows("SELECT Mobile, SMSLine, Send FROM SMSSend"), QStringList{"09121110002|30001234567|1"});
}

TEST_F(SmsTest, AMessageThatCannotBeQueuedNeverUndoesItsOperation)
{
    expectDatabaseErrors();
    db::execute("INSERT INTO SMSField (SMSFieldId, PartName, ObjectName, FieldName, FieldSql) "
                "VALUES (900, 'All', 'Person', '{خراب}', 'SELECT Nothing FROM Nowhere')");
    db::update("SMSAuto", {{"Active", true}, {"Message", "{خراب}"}}, equals("Name", "PersonNew"));
    EXPECT_TRUE(operation([] {
        raiseSmsEvent("PersonNew", 101);
        db::execute("UPDATE Person SET Name = 'تازه' WHERE PersonId = 101");
    }));
    EXPECT_EQ(rows("SELECT Name FROM Person WHERE PersonId = 101"), QStringList{"تازه"});
    EXPECT_EQ(db::count("SMSSend"), 0);
    EXPECT_EQ(prompts.take().size(), 1u);
}

TEST_F(SmsTest, WhoMayOnlyRequestSendsNothing)
{
    addLine();
    db::execute("UPDATE SMSSecurity SET AllowSend = 0");
    EXPECT_TRUE(checkLinesSecurity());
    EXPECT_EQ(sendsms("سلام", AnyDonor, 101), SmsResult::Queued);
    EXPECT_EQ(SendGroupSMS({101}, line), 0);
    EXPECT_EQ(states(), QStringList{waiting});
    db::execute("UPDATE SMSLine SET SMSActive = 0");
    EXPECT_FALSE(checkLinesSecurity());
}

TEST_F(SmsTest, TheTimerSendsTodaysLatestRowsThatHaveALine)
{
    addLine();
    db::update("SMSSend", {{"Date", "1405/10/04"}}, equals("SMSId", queue()));
    for (int i = 0; i < 30; ++i) {
        Clock::fix(Clock::now().addSecs(1));
        queue("09121234567", QString::number(i));
        queue("09121234567", "awaits approval", DefaultSmsLine);
    }
    provider.handler = [&](const auto&) {
        EXPECT_TRUE(sendUnsent()); // A tick in the middle of a send.
        return HttpServer::Answer{accepted};
    };
    {
        const Transaction open;
        EXPECT_TRUE(sendUnsent()); // nor inside a transaction
    }

    EXPECT_TRUE(sendUnsent());
    const auto firstTick = provider.take();
    ASSERT_EQ(firstTick.size(), 21);
    EXPECT_TRUE(firstTick.front().body.endsWith(R"("29"})"));
    db::connection().close();
    EXPECT_TRUE(sendUnsent());
    EXPECT_EQ(provider.take().size(), 9);
    EXPECT_EQ(db::count("SMSSend", "Send = 0"), 31);

    expectDatabaseErrors();
    failStatement(1);
    EXPECT_FALSE(sendUnsent());
}

TEST_F(SmsTest, TheTimerTakesTodaysFreeRowsOnTheLinesThatThisUserMaySendOn)
{
    addLine();
    db::insert("SMSSecurity", {{"UserId", 1}, {"SMSLine", DefaultSmsLine}, {"AllowSend", true}}); // left by mistake
    addLine("SMSMelli", 2001);                                                                    // only requested on
    addLine("SMSMelli", 2002);                                                                    // another user's
    addLine("SMSMelli", 2003);                                                                    // a modem's
    addLine("SMSMelli", 2004); // with no permission at all
    ASSERT_TRUE(saveSmsPermission({1, 2001, false}, SmsPermission{1, 2001, true}));
    ASSERT_TRUE(saveSmsPermission({2, 2002, true}, SmsPermission{1, 2002, true}));
    db::execute("UPDATE SMSLine SET gsm = 1 WHERE SMSLine = 2003");
    db::execute("DELETE FROM SMSSecurity WHERE SMSLine = 2004");
    // Those that the timer must leave are the latest, each a tick's worth: one taken by mistake leaves no place.
    const auto queueAs = [&](const QString& text, Id onLine, const db::Columns& columns = {}, int count = 21) {
        for (int i = 0; i < count; ++i) {
            const Id SMSId = queue("09121234567", text, onLine);
            if (!columns.empty())
                db::update("SMSSend", columns, equals("SMSId", SMSId));
        }
    };
    queueAs("taken", line, {{"Time", "09:00:00"}}, 1);
    queueAs("at the same moment, a later key", line, {{"Time", "09:00:00"}}, 1);
    queueAs("earlier today", line, {{"Time", "08:00:00"}}, 1);
    queueAs("yesterday", line, {{"Date", "1405/10/04"}});
    queueAs("tomorrow", line, {{"Date", "1405/10/06"}});
    queueAs("claimed", line, {{"ClaimedAt", Clock::now().toSecsSinceEpoch() - 3600}});
    queueAs("sent", line, {{"Send", 1}});
    queueAs("no line", DefaultSmsLine);
    for (const Id other : {2001, 2002, 2003, 2004})
        queueAs("line " + QString::number(other), other);
    provider.play({R"({"errCode":"12","result":"no"})"}); // a refusal of one row stops nobody
    provider.handler = [](const auto&) { return HttpServer::Answer{accepted}; };

    EXPECT_TRUE(sendUnsent());
    EXPECT_EQ(textsAsked(), QStringList({"at the same moment, a later key", "taken", "earlier today"}));
    EXPECT_EQ(db::count("SMSSend", "Send = 1"), 21 + 2);
}

TEST_F(SmsTest, PastMidnightTheTimerStillSendsWhatThisRunQueued)
{
    addLine();
    Clock::fix(Clock::now().addDays(1));
    queue("09121234567", "this run's");
    db::update("SMSSend", {{"Date", "1405/10/06"}, {"Time", "09:00:00"}},
               equals("SMSId", queue("09121234567", "another computer's")));
    provider.handler = [](const auto&) { return HttpServer::Answer{accepted}; };
    EXPECT_TRUE(sendUnsent());
    EXPECT_EQ(textsAsked(), QStringList({"another computer's", "this run's"}));
    EXPECT_EQ(states(), QStringList(2, sentAs("7001")));
}

TEST_F(SmsTest, TheTimerLeavesTheMessagesOfAGsmLineToItsModem)
{
    addLine();
    db::update("SMSAuto", {{"SMSLine", line}}, equals("Name", "PersonNew"));
    db::execute("UPDATE SMSLine SET gsm = 1");
    EXPECT_EQ(sendsmsAuto("PersonNew", 101, true, true, true), SmsResult::Queued);

    EXPECT_TRUE(sendUnsent());
    EXPECT_TRUE(provider.take().empty());
    EXPECT_EQ(states(), QStringList{waiting});
}

TEST_F(SmsTest, TheTimerDoesNotWaitForASilentProviderRowAfterRow)
{
    addLine();
    for (int i = 0; i < 3; ++i)
        queue();
    http::patience = std::chrono::milliseconds(300);
    provider.handler = [](const auto&) { return HttpServer::Answer{.delivery = HttpServer::Answer::Delivery::Never}; };

    EXPECT_TRUE(Tprojehsms::sendUnsent());
    EXPECT_EQ(installation.errorLog().count("در زمان مقرر"), 1);
    EXPECT_EQ(states(), QStringList({waiting, waiting, unconfirmed}));
}

TEST_F(SmsTest, ARowLeftInMidSendWaitsForAPerson)
{
    addLine();
    const Id message = queue();
    smsqueue::claim({message}, smsqueue::Stage::Waiting);
    EXPECT_EQ(DirectSend(message), SmsResult::Failed);
    EXPECT_FALSE(smsqueue::reject(message));

    Clock::fix(Clock::now().addSecs(3600));
    sendUnsent();
    provider.play({accepted});
    EXPECT_EQ(DirectSend(message), SmsResult::Sent);
    EXPECT_EQ(DirectSend(message), SmsResult::Failed);
}

/// Notes each text in the table `Tag`, which all processes share.
class NotingGateway : public SmsGateway {
public:
    using SmsGateway::SmsGateway;
    std::vector<SmsReference> sendSms_OneToMany(const QString& matn, const QStringList&) override
    {
        return {QString::number(db::insertNumbered("Tag", "TagId", {{"TagName", matn}}))};
    }
    std::vector<SmsReference> sendSms_ManyToMany(const std::vector<OutgoingSms>&) override { return {}; }
    QString getStatus(const QString&) override { return {}; }
    QString getCredit() override { return {}; }
};

/// Accepts every request and says nothing of its messages.
class SpeechlessGateway : public NotingGateway {
public:
    using NotingGateway::NotingGateway;
    std::vector<SmsReference> sendSms_OneToMany(const QString&, const QStringList&) override { return {}; }
};

TEST_F(SmsTest, AnAcceptanceThatSaysNothingOfAMessageLeavesItToAPerson)
{
    addLine();
    const SmsGatewayFactory usual =
        Tsms::install([](const SmsLine& account) { return std::make_unique<SpeechlessGateway>(account); });
    EXPECT_EQ(DirectSend(queue()), SmsResult::Failed);
    EXPECT_EQ(SendGroupSMS({queue(), queue()}, line), 0);
    Tsms::install(usual);
    EXPECT_EQ(states(), QStringList(3, unconfirmed));
    EXPECT_EQ(installation.errorLog().count("خوانا نیست"), 2);
}

TEST_F(SmsTest, SeveralComputersTimersSendEachRowOnce)
{
    addLine();
    for (int i = 0; i < 21; ++i)
        queue("09121234567", QString::number(i));
    inProcesses(3, [](int) {
        Tsms::install([](const SmsLine& account) { return std::make_unique<NotingGateway>(account); });
        EXPECT_TRUE(sendUnsent());
    });
    EXPECT_EQ(rows("SELECT COUNT(*), COUNT(DISTINCT TagName) FROM Tag"), QStringList{"21|21"});
    EXPECT_EQ(db::count("SMSSend", "Send = 1"), 21);
}

TEST_F(SmsTest, ComputersGreetingADonorAtOnceGreetHimOnce)
{
    addLine();
    inProcesses(3, [](int) {
        Tsms::install([](const SmsLine& account) { return std::make_unique<NotingGateway>(account); });
        greetOnBirthday(101, TodaySolarDate, "تولد مبارک", line);
    });
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Tag"), QStringList{"1"});
    EXPECT_EQ(rows("SELECT PersonId, Send FROM SMSSend"), QStringList{"101|1"});
}

TEST_F(SmsTest, BirthdayFiltersCountAnUnsetFlagAsNoAndIgnoreDeletedSubscriptions)
{
    db::execute("UPDATE Person SET BirthDate = '1370/12/30', Eshterak = CASE WHEN PersonId < 301 THEN 1 END");
    db::execute("INSERT INTO Eshterak (EshterakId, PersonId, Hazf) VALUES (1, 101, 1), (2, 101, 0), (3, 201, 1)");
    const auto greeted = [](const QString& date, const BirthdayFilters& filters) {
        writeBirthdayFilters(filters);
        return db::query(birthdayDonors(date, readBirthdayFilters())).numbers("PersonId");
    };
    using Ids = std::vector<Id>;
    EXPECT_EQ(greeted("1403/12/30", {}), Ids({101, 201, 301}));
    EXPECT_EQ(greeted("1405/12/29", {}), Ids());
    EXPECT_EQ(greeted("1403/12/30", {{"Eshterak", TakesPart::Yes}, {"Order", TakesPart::No}}), Ids{101});
    EXPECT_EQ(greeted("1403/12/30", {{"Eshterak", TakesPart::No}, {"Gholak", TakesPart::No}}), Ids{301});
}

TEST_F(SmsTest, TheDonorsBornOnADayOfAnyYearAreGreetedInTheOrderOfTheirKeys)
{
    db::execute("UPDATE Person SET BirthDate = CASE PersonId WHEN 101 THEN '1390/12/30' WHEN 201 THEN '1370/11/30' "
                "WHEN 301 THEN '1340/12/30' END");
    // Entered last, with the smallest key.
    db::insert("Person", {{"PersonId", 50}, {"BirthDate", "1380/12/30"}});
    db::insert("Person", {{"PersonId", 60}, {"BirthDate", ""}});
    EXPECT_EQ(db::query(birthdayDonors("1403/12/30", {})).numbers("PersonId"), std::vector<Id>({50, 101, 301}));
    EXPECT_EQ(db::query(birthdayDonors("1403/11/30", {})).numbers("PersonId"), std::vector<Id>{201});
}

TEST_F(SmsTest, ASingleGreetingNeedsItsSwitchTextLineAndDay)
{
    addLine();
    const SmsSchedule day{1405, 10, 5};
    EXPECT_EQ(sendsmsBirth(101, day), SmsResult::Skipped);
    smssettings::write({{"BirthdayActive", "True"}, {"BirthdayText", " "}, {"BirthdaySMSLine", QString::number(line)}});
    EXPECT_EQ(sendsmsBirth(101, day), SmsResult::Faulty);
    smssettings::write({{"BirthdayText", "تولدت مبارک"}});
    EXPECT_EQ(sendsmsBirth(101, {}), SmsResult::Faulty);
    provider.play({accepted});
    EXPECT_EQ(sendsmsBirth(101, day), SmsResult::Sent);
}

} // namespace
