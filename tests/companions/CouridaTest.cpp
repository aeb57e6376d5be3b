#include "companions/Program.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/SolarUtl.h"
#include "courida/Greetings.h"
#include "courida/MainForm.h"
#include "courida/SoapGateway.h"
#include "db/admin/UpdateScripts.h"
#include "sms/records/SmsLines.h"
#include "sms/records/SmsSettings.h"
#include "support/HttpServer.h"
#include "support/ui/UiTest.h"

using namespace std::chrono_literals;

namespace {

constexpr Id line = 30001234;

HttpServer::Answer soap(const QByteArray& content, int status = 200)
{
    return {
        R"(<?xml version="1.0"?><e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body><Response>)" +
            content + "</Response></e:Body></e:Envelope>",
        status};
}

HttpServer::Answer sendResult(const QByteArray& uid, const QByteArray& state)
{
    return soap("<return><item><uid>" + uid + "</uid><state>" + state + "</state></item></return>");
}

/// The parameters of a SOAP request as a standard parser reads them: "name=text".
QStringList parametersOf(const QByteArray& request)
{
    QStringList found;
    QString name;
    for (QXmlStreamReader xml(request); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != u"item")
            name = xml.name().toString();
        else if (xml.isCharacters() && !xml.isWhitespace())
            found << name + '=' + xml.text().toString();
    }
    return found;
}

class Courida : public UiTest {
protected:
    Courida()
    {
        Clock::fix(std::nullopt); // another process has the real one
        ini::write({{ini::SMSSoapAddress, provider.address()},
                    {ini::SMSHooshmandAddress, provider.address()},
                    {ini::PishgamRayanAddress, provider.address()},
                    {ini::Online, "True"}});
        db::execute("INSERT INTO Users (UserId, UserName) VALUES (1, 'admin')");
        EXPECT_TRUE(smssettings::write({{"BirthdayText", "تولد <مبارک>"}}));
    }

    void addLine(const QString& samaneh)
    {
        ASSERT_TRUE(saveSmsLine({line, "charity", "s&cret", "1000", samaneh, true}));
        ASSERT_TRUE(saveSmsPermission({1, line, true}));
    }

    static void addDonor(Id id, const Value& mobile, int daysToBirthday = 0)
    {
        const QString birthDate = "1350" + addSolarDays(currentSolarDate(), daysToBirthday).mid(4);
        db::insert("Person", {{"PersonId", id}, {"Mobile", mobile}, {"BirthDate", birthDate}});
    }

    /// Whether the run failed.
    bool runWindow()
    {
        const auto& window = user.open<courida::TMainForm>({0ms, 0ms});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isOpen(); }, 60'000));
        return window.hasFailed();
    }

    static QStringList queue() { return rows("SELECT SMSId, PersonId, Send, RefId FROM SMSSend ORDER BY SMSId"); }

    HttpServer provider;
};

TEST_F(Courida, TheProgramGreetsOverRestAndWritesItsLog)
{
    addLine("SMSHooshmand");
    addDonor(101, "09121110001");
    addDonor(201, {});
    addDonor(301, "09121110003", 1);
    ini::write(ini::BranchId, "7");
    provider.play({R"({"errCode":"0","result":"[\"7001\"]"})"});

    Program program("Courida");
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.errors(), "");
    EXPECT_EQ(queue(), QStringList{"101|101|1|7001"});
    EXPECT_TRUE(isOwnersAlone(programPath("Courida.log")));
    const QStringList log = QString(readFile(programPath("Courida.log"))).split("\r\n");
    ASSERT_EQ(log.size(), 6);
    EXPECT_TRUE(log[0].endsWith(currentSolarDate()));
    EXPECT_EQ(log.mid(2),
              QStringList({"تعداد پیامک های ارسال شده : 1", "تعداد پیامک های دارای مشکل : 1", QString(52, '-'), ""}));
}

TEST_F(Courida, TheProgramGreetsOverSoapAndGoesOnAfterEachRefusal)
{
    addLine("SMSMelli");
    for (const Id donor : {101, 201, 301, 401, 501, 601})
        addDonor(donor, "0912111" + QString::number(1000 + donor));
    for (const auto& answer : {sendResult("", "E11"), soap(""), soap("<faultstring>down</faultstring>", 500),
                               sendResult("8001", "3"), sendResult("8002", "2"), sendResult("", "900123")})
        provider.play(answer);

    Program program("Courida");
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(queue(), QStringList({"101|101|0|NULL", "201|201|0|NULL", "301|301|0|NULL", "401|401|1|8001",
                                    "501|501|0|NULL", "601|601|1|900123"}));
    EXPECT_TRUE(program.errors().contains("نام کاربری یا رمز عبور اشتباه می باشد"));
    EXPECT_TRUE(installation.errorLog().contains("مشکل مخابراتی"));

    const HttpServer::Request request = provider.take().at(0);
    EXPECT_EQ(request.path, "/class/sms/webservice3/server.php");
    EXPECT_EQ(request.headers["soapaction"], "\"SendSMS\"");
    EXPECT_EQ(parametersOf(request.body),
              QStringList({"fromNum=30001234", "toNum=09121111101", "messageContent=تولد <مبارک>", "messageType=0",
                           "user=charity", "pass=s&cret"}));
}

TEST_F(Courida, TheProgramEndsWithAnErrorWhenThereIsNoDatabase)
{
    ini::write({{ini::DBName, "missing"}, {ini::MDFName, "missing"}});
    Program program("Courida");
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.errors().contains("missing"));
    EXPECT_TRUE(installation.errorLog().contains("missing"));
}

TEST_F(Courida, TheProgramGreetsNobodyOnADatabaseOfAnotherSchema)
{
    addLine("SMSHooshmand");
    addDonor(101, "09121110001");
    const qint64 own = db::databaseVersion(db::connection());
    for (const qint64 found : {own - 1, own + 1}) {
        db::execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'", QString::number(found)));
        Program program("Courida");
        EXPECT_EQ(program.exitCode(), 1);
        const QString told = QString("نسخه آن %1 است و این نرم افزار").arg(found);
        EXPECT_TRUE(program.errors().contains(told));
        EXPECT_TRUE(installation.errorLog().contains(told));
        EXPECT_TRUE(QString(readFile(programPath("Courida.log"))).contains(told));
    }
    EXPECT_EQ(queue(), QStringList());
    EXPECT_EQ(provider.take().size(), 0);
}

TEST_F(Courida, QueuesNothingOfflineOrOutsideTheFilters)
{
    addDonor(101, "09121110001");
    addLine("SMSMelli");
    ini::write(ini::Online, "False");
    EXPECT_FALSE(runWindow());
    ini::write({{ini::Online, "True"}, {ini::BirthDateOrder, "1"}});
    EXPECT_FALSE(runWindow());

    EXPECT_EQ(queue(), QStringList());
    EXPECT_FALSE(QFile::exists(programPath("Courida.log")));
}

TEST_F(Courida, ARunThatCannotSendSaysWhyAndEndsWithAnError)
{
    addDonor(101, "09121110001");
    const auto runs = [&](const QString& reason) {
        Program program("Courida");
        EXPECT_EQ(program.exitCode(), 1) << reason.toStdString();
        EXPECT_TRUE(program.errors().contains(reason)) << reason.toStdString();
        EXPECT_TRUE(installation.errorLog().contains(reason)) << reason.toStdString();
        const QStringList log = QString(readFile(programPath("Courida.log"))).split("\r\n");
        return log.mid(log.size() - 5, 3);
    };

    EXPECT_THAT(runs("خط فعالی برای ارسال پیامک تعریف نشده است").last().toStdString(),
                testing::HasSubstr("تنظیمات خطوط پیامک"));
    addLine("SMSMelli");
    ASSERT_TRUE(smssettings::write({{"BirthdayText", " "}}));
    EXPECT_THAT(runs("متن تبریک تولد تعریف نشده است").last().toStdString(), testing::HasSubstr("تنظیمات اولیه"));
    ASSERT_TRUE(smssettings::write({{"BirthdayText", "تولد مبارک"}}));
    ini::write(ini::SMSSoapAddress, "");
    EXPECT_EQ(runs("نشانی سرویس تنظیم نشده است"),
              QStringList({"تعداد پیامک های ارسال شده : 0", "تعداد پیامک های دارای مشکل : 1",
                           "هیچ یک از پیامک های تبریک تولد ارسال نشد. علت آن در Error.log آمده است."}));
    EXPECT_EQ(queue(), QStringList{"101|101|0|NULL"});
    EXPECT_TRUE(provider.take().empty());
}

TEST_F(Courida, ASecondRunOnADayGreetsNobodyTwiceAndSendsWhatStillWaits)
{
    addLine("SMSHooshmand");
    addDonor(101, "09121110001");
    addDonor(201, "09121110002");
    provider.play({R"({"errCode":"0","result":"[\"7001\"]"})"});
    provider.play({R"({"errCode":"20","result":"busy"})"});
    EXPECT_FALSE(runWindow());
    EXPECT_EQ(prompts.take(), QStringList{"busy"});

    for (int run = 0; run < 2; ++run) {
        provider.play({R"({"errCode":"0","result":"[\"7002\"]"})"});
        EXPECT_FALSE(runWindow());
    }
    EXPECT_EQ(provider.take().size(), 3);
    EXPECT_EQ(queue(), QStringList({"101|101|1|7001", "201|201|1|7002"}));
    EXPECT_EQ(rows("SELECT PersonId, SMSId FROM BirthdayGreeting ORDER BY PersonId"),
              QStringList({"101|101", "201|201"}));
}

TEST_F(Courida, GreetsOnAnyLineThroughTheAddressThatBeneviaUses)
{
    addLine("PishgamRayan");
    addDonor(101, "09121110001");
    provider.play({R"({"statusCode":1,"messageId":9001})"});
    EXPECT_FALSE(runWindow());
    EXPECT_EQ(provider.take().at(0).path, "/Messages/Send");

    db::execute("UPDATE SMSLine SET SMSSamanehId = 'SMSMelli'");
    ini::write({{ini::SMSSoapAddress, ""}, {ini::SMSMelliAddress, provider.address()}});
    addDonor(201, "09121110002");
    provider.play({R"({"errCode":"0","result":"[\"9002\"]"})"});
    EXPECT_FALSE(runWindow());
    EXPECT_EQ(provider.take().at(0).path, "/class/sms/restful/sendSms_OneToMany.php");
    EXPECT_EQ(queue(), QStringList({"101|101|1|9001", "201|201|1|9002"}));
}

TEST_F(Courida, SpeaksTheOtherSoapOperations)
{
    const auto gateway = courida::gatewayOf({line, "charity", "secret"});
    EXPECT_THROW(gateway->checkSchedule({1406, 1, 1}), Refusal);

    provider.play(soap("<return>1250</return>"));
    EXPECT_EQ(gateway->getCredit(), "1250");
    for (const auto& [code, text] : {std::pair{"4", "رسیده به گوشی"}, {"9", "نامشخص"}}) {
        provider.play(soap("<uidgetstatus>5</uidgetstatus><stategetstatus>" + QByteArray(code) + "</stategetstatus>"));
        EXPECT_EQ(gateway->getStatus("5"), text);
    }
    provider.play(soap("<item><uidmulti/><statemulti>E7</statemulti></item>"
                       "<item><uidmulti>12</uidmulti><statemulti>1</statemulti></item>"));
    EXPECT_EQ(gateway->sendSms_ManyToMany({{"0911", "a"}, {"0912", "b"}}),
              (std::vector<SmsReference>{std::nullopt, "12"}));
    EXPECT_EQ(parametersOf(provider.take().back().body).mid(2, 4),
              QStringList({"toNums=0911", "toNums=0912", "messageContents=a", "messageContents=b"}));
}

} // namespace
