#include "core/Clock.h"
#include "core/Http.h"
#include "core/SettingIni.h"
#include "sms/SmsFixture.h"
#include "sms/records/SmsQueue.h"
#include "sms/records/gateways/RestfulGateway.h"

using namespace Tprojehsms;
using Delivery = HttpServer::Answer::Delivery;

namespace {

struct Protocol {
    const char* provider;
    const char* singlePath;
    const char* singleBody;
    const char* groupPath;
    const char* groupBody;
    const char* acceptance; ///< Under the reference 9876543210123.
    const char* refusal;
    const char* reason;
    const char* credit;
    std::array<const char*, 3> anonymousAcceptances; ///< Accepted, without a reference.
};

constexpr Protocol restful(const char* provider, const char* groupPath)
{
    return {
        provider,
        "/class/sms/restful/sendSms_OneToMany.php",
        R"({"uname":"charity","pass":"s3\"cret","from":"+9830001234567","to":["+989121234567"],"msg":"سلام \"\\\n"})",
        groupPath,
        R"({"uname":"charity","pass":"s3\"cret","from":"+9830001234567","content":[)"
        R"({"to":"+989120000001","msg":"a"},{"to":"+989120000003","msg":"c"}]})",
        R"({"errCode":0,"result":[9876543210123]})",
        R"({"errCode":"12","result":"رمز s3\"cret درست نیست"})",
        "رمز *** درست نیست",
        R"({"errCode":"0","result":"{\"credit\":\"250000\",\"fullname\":\"x\"}"})",
        {R"({"errCode":"0","result":"[]"})", R"({"errCode":"0","result":"ok"})", R"({"errCode":0,"result":[""]})"}};
}

constexpr Protocol protocols[]{
    restful("SMSMelli", "/class/sms/restful/sendSms_ManyToMany_v2.php"),
    restful("SMSHooshmand", "/class/sms/restful/sendSms_ManyToMany.php"),
    {"PishgamRayan",
     "/Messages/Send",
     R"({"senderNumber":"30001234567","messageBodies":["سلام \"\\\n"],"recipientNumbers":["9121234567"]})",
     "/Messages/Send",
     R"({"senderNumber":"30001234567","messageBodies":["a","c"],"recipientNumbers":["9120000001","9120000003"]})",
     R"({"statusCode":1,"messageId":9876543210123})",
     R"({"statusCode":35,"credit":0})",
     "\tآی پی نامعتبر است",
     R"({"statusCode":1,"credit":250000})",
     {R"({"statusCode":1})", R"({"statusCode":1,"messageId":null})", R"([{"statusCode":2,"messageId":""}])"}},
};

class Gateway : public SmsTest, public testing::WithParamInterface<Protocol> {
protected:
    Gateway() { addLine(GetParam().provider); }

    static bool hasToken() { return GetParam().provider == QString("PishgamRayan"); }

    void expectPosted(const char* path, const char* body)
    {
        const auto requests = provider.take();
        ASSERT_EQ(requests.size(), 1);
        const auto& [method, sentPath, headers, sentBody] = requests.front();
        EXPECT_EQ(QString(method + ' ' + sentPath), QString("POST ") + path);
        EXPECT_EQ(QString(sentBody), body);
        EXPECT_EQ(headers["content-type"], "application/json");
        EXPECT_EQ(headers["accept"], "application/json, text/plain; q=0.9, text/html;q=0.8,");
        EXPECT_EQ(headers["accept-charset"], "UTF-8, *;q=0.8");
        EXPECT_EQ(headers["accept-encoding"], "identity");
        EXPECT_EQ(QString(headers["authorization"]), hasToken() ? secret : "");
    }
};

INSTANTIATE_TEST_SUITE_P(Providers, Gateway, testing::ValuesIn(protocols),
                         [](const auto& test) { return test.param.provider; });

TEST_P(Gateway, SendsTheExactRequestAndKeepsALongReference)
{
    provider.play({GetParam().acceptance});
    EXPECT_EQ(DirectSend(queue("09121234567", "سلام \"\\\n")), SmsResult::Sent);
    expectPosted(GetParam().singlePath, GetParam().singleBody);
    EXPECT_EQ(states(), QStringList{sentAs("9876543210123")});
    EXPECT_FALSE(rows("SELECT * FROM SMSLine").join("").contains("cret"));
}

TEST_P(Gateway, ABadNumberInAGroupStaysQueuedAndTakesItsTextAlong)
{
    provider.play({GetParam().acceptance});
    EXPECT_EQ(SendGroupSMS({queue("09120000001", "a"), queue("912000002", "b"), queue("9120000003", "c")}, line), 2);
    expectPosted(GetParam().groupPath, GetParam().groupBody);
    const QString sent = sentAs(hasToken() ? "9876543210123" : "13");
    EXPECT_EQ(states(), QStringList({sent, waiting, sent}));
}

TEST_P(Gateway, ARefusalIsAlwaysShownAndTheRowCanBeSentLater)
{
    const Id message = queue();
    provider.play({GetParam().refusal, 400});
    EXPECT_EQ(DirectSend(message, line, false), SmsResult::Failed);
    provider.play({GetParam().refusal});
    EXPECT_EQ(SendGroupSMS({message}, line), 0);
    EXPECT_EQ(prompts.take(), QStringList(2, GetParam().reason));
    EXPECT_EQ(states(), QStringList{waiting});

    provider.play({GetParam().acceptance});
    EXPECT_EQ(DirectSend(message), SmsResult::Sent);
}

TEST_P(Gateway, AMessageThatMayHaveGoneOutIsNeverSentAgainByItself)
{
    const std::pair<HttpServer::Answer, const char*> cases[]{
        {{"<html>"}, "خوانا نیست"},
        {{R"({"other":1})"}, "خوانا نیست"},
        {{"Bad gateway", 502}, "502"},
        {{"[]"}, "خوانا نیست"},
        {{R"([{"errCode":"0","statusCode":1},{"errCode":"0","statusCode":1}])"}, "خوانا نیست"},
        {{GetParam().acceptance, 200, Delivery::CutShort}, "برقرار نشد"},
        {{.delivery = Delivery::GivenUp}, "در زمان مقرر"},
    };
    for (const auto& [answer, explanation] : cases) {
        provider.handler = [&](const auto&) { return answer; };
        const Id message = queue();
        EXPECT_EQ(DirectSend(message, line, false), SmsResult::Failed);
        EXPECT_EQ(prompts.take(), QStringList());
        EXPECT_TRUE(installation.errorLog().contains(explanation)) << explanation;
        EXPECT_TRUE(sendUnsent());
        EXPECT_EQ(DirectSend(message), SmsResult::Failed);
        EXPECT_EQ(provider.take().size(), 1u) << explanation;
        EXPECT_FALSE(smsqueue::reject(message));
    }
    EXPECT_EQ(states(), QStringList(std::size(cases), unconfirmed));
    EXPECT_FALSE(installation.errorLog().contains("cret"));

    // Past ten minutes a person, who may have asked the provider, sends or rejects it.
    Clock::fix(Clock::now().addSecs(601));
    provider.handler = {};
    provider.play({GetParam().acceptance});
    EXPECT_EQ(DirectSend(db::queryValue("SELECT MIN(SMSId) FROM SMSSend").number()), SmsResult::Sent);
}

TEST_P(Gateway, AnAcceptanceWithoutAReferenceSendsTheMessagesOnce)
{
    for (const char* acceptance : GetParam().anonymousAcceptances) {
        provider.handler = [&](const auto&) { return HttpServer::Answer{acceptance}; };
        EXPECT_EQ(DirectSend(queue(), line, false), SmsResult::Sent) << acceptance;
        EXPECT_EQ(SendGroupSMS({queue("09120000001", "a"), queue("9120000003", "c")}, line), 2) << acceptance;
    }
    EXPECT_TRUE(sendUnsent());
    const auto answers = std::ssize(GetParam().anonymousAcceptances);
    EXPECT_EQ(std::ssize(provider.take()), 2 * answers);
    EXPECT_EQ(states(), QStringList(3 * answers, sentAs("13")));
    EXPECT_EQ(prompts.take(), QStringList());
}

TEST_F(SmsTest, AnAcceptanceThatNamesMoreMessagesThanItWasGivenNamesNoneOfThem)
{
    addLine();
    provider.play({R"({"errCode":0,"result":[7,8]})"});
    EXPECT_EQ(DirectSend(queue(), line, false), SmsResult::Sent);
    EXPECT_EQ(states(), QStringList{sentAs("13")});
}

TEST_P(Gateway, AMessageThatCouldNotReachTheProviderIsSentLater)
{
    const Id message = queue();
    QStringList claimedMeanwhile;
    prompts.whileShown = [&] { claimedMeanwhile << rows("SELECT SMSId FROM SMSSend WHERE ClaimedAt IS NOT NULL"); };
    ini::write({{ini::SMSMelliAddress, "http://127.0.0.1:1"},
                {ini::SMSHooshmandAddress, "http://127.0.0.1:1"},
                {ini::PishgamRayanAddress, "http://127.0.0.1:1"}});
    EXPECT_EQ(DirectSend(message, line, false), SmsResult::Failed);
    ini::write(ini::SMSMelliAddress, "");
    EXPECT_EQ(SendGroupSMS({message}, line), 0);
    EXPECT_EQ(DirectSend(message, line, true), SmsResult::Failed);
    EXPECT_EQ(prompts.take().size(), 2u);
    EXPECT_EQ(claimedMeanwhile, QStringList());

    ini::write({{ini::SMSMelliAddress, provider.address()},
                {ini::SMSHooshmandAddress, provider.address()},
                {ini::PishgamRayanAddress, provider.address()}});
    provider.play({GetParam().acceptance});
    EXPECT_TRUE(sendUnsent());
    EXPECT_EQ(states(), QStringList{sentAs("9876543210123")});
}

TEST_P(Gateway, TellsTheCredit)
{
    provider.play({GetParam().credit});
    EXPECT_EQ(checkmojody(line), "250000");
    const HttpServer::Request request = provider.take().at(0);
    EXPECT_EQ(QString(request.method + ' ' + request.path + request.body),
              hasToken() ? "GET /Messages/GetCredit"
                         : R"(POST /class/sms/restful/getData.php{"uname":"charity","pass":"s3\"cret"})");

    provider.play({GetParam().refusal});
    EXPECT_EQ(checkmojody(line), std::nullopt);
    EXPECT_EQ(prompts.take().size(), hasToken() ? 0 : 1);
}

TEST_F(SmsTest, AStatusIsStoredOnlyWhereTheProviderGaveOneForThatRow)
{
    addLine();
    const Id first = queue(), second = queue(), anonymous = queue();
    provider.play({R"({"errCode":"0","result":"[{\"uniqueID\":71},{\"uniqueID\":\"72\"}]"})"});
    provider.play({R"({"errCode":"0","result":"ok"})"});
    SendGroupSMS({first, second}, line);
    SendGroupSMS({anonymous}, line);
    provider.take();

    provider.play({R"({"errCode":"0","result":"{\"status\":\"delivered\"}"})"});
    EXPECT_EQ(checksms(first), "وضعیت : delivered");
    EXPECT_EQ(provider.take().at(0).body, R"({"uname":"charity","pass":"s3\"cret","uniqueID":"71"})");
    provider.play({"<html>"});
    EXPECT_EQ(checksms(second), std::nullopt);
    EXPECT_EQ(checksms(anonymous), std::nullopt);
    EXPECT_EQ(states(), QStringList({"1|71|وضعیت : delivered", sentAs("72"), sentAs("13")}));

    provider.play({R"({"errCode":"4","result":"not found"})"});
    EXPECT_EQ(checksms(second), "not found");
    provider.play({R"({"errCode":"0","result":["hello"]})"});
    EXPECT_EQ(TpayamakBartar(*GetSetting(line)).getMessages(), QStringList{"hello"});
}

TEST_F(SmsTest, AnAcceptedMessageIsSentWhateverItsReferenceLooksLike)
{
    addLine();
    provider.play({R"({"errCode":"0","result":["A-17"]})"});
    provider.play({R"({"errCode":"0","result":["error 5"]})"});
    DirectSend(queue());
    DirectSend(queue());
    EXPECT_EQ(states(), QStringList({sentAs("NULL"), waiting}));
}

TEST_F(SmsTest, ALineThatCannotWorkSendsNothing)
{
    addLine("SMSMelli", 1);
    addLine("ArdinData", 2);
    addLine("Unknown", 3);
    addLine("SMSHooshmand", 4);
    db::remove("SMSLine", equals("SMSLine", 4));
    ini::write(ini::SMSMelliAddress, "");

    for (const Id number : {1, 2, 3, 4}) {
        EXPECT_EQ(checkwebservice(number), number <= 2);
        EXPECT_EQ(DirectSend(queue("09121234567", "سلام", DefaultSmsLine), number), SmsResult::Failed);
        EXPECT_EQ(checkmojody(number), std::nullopt);
    }
    EXPECT_TRUE(prompts.take().value(0).contains("SMSMelliAddress"));
    EXPECT_EQ(states(), QStringList(4, waiting));
}

} // namespace
