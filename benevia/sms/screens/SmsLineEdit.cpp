#include "sms/screens/SmsLineEdit.h"

#include "core/Prompts.h"
#include "core/platform/Computer.h"
#include "frame/records/Lookups.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsLines.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"

#include <QLineEdit>

namespace {

const Screen<TSMSLineEditForm> registered("SMSLineEditForm", Line::Sms, Opens::AsDialog);

constexpr auto usualGateway = "1000";

Choices gatewayKinds()
{
    std::vector<Choice> kinds;
    for (const char* kind : {usualGateway, "2000", "3000", "50001", "50002", "50004"})
        kinds.push_back({kind, kind});
    return kinds;
}

void hintAtSecret(TextField& field, bool isStored)
{
    field.lineEdit()->setPlaceholderText(isStored ? "••••••••" : "");
}

} // namespace

TSMSLineEditForm::TSMSLineEditForm(const Input& input)
    : Form("ثبت و ویرایش خطوط ارسال پیامک"), input(input),
      provider(this, "SMSSamanehId", "نوع درگاه : ", lookups::namesByName("SMSSamaneh"), {.required = true}),
      number(this, "SMSLine", "شماره ارسال : ", {.required = true, .width = 20}),
      user(this, "SMSUser", "نام کاربری : ", {.length = 100, .stored = false}),
      password(this, "SMSPass", "کلمه عبور : ", {.length = 50, .stored = false}),
      gateway(this, "SMSDargah", {}, gatewayKinds()),
      active(this, "SMSActive", "وضعیت :", {{true, "فعال"}, {false, "غیر فعال"}}),
      state(this, "State", {}, {.stored = false}),
      internetTest(action({"aCheckInternet", "چک وضعیت اینترنت", {}, "network-connect"}, [this] { testInternet(); })),
      webServiceTest(
          action({"aCheckWebService", "چک وضعیت وب سرویس", {}, "internet-services"}, [this] { testWebService(); })),
      creditTest(action({"aCheckMojody", "نمایش موجودی سامانه", {}, "wallet-open"}, [this] { showCredit(); }))
{
    gateway.setVisible(false); // Kept with the line, but no request carries it.
    number.addRule([this] { return number.number() > 0; });
    user.requiredWhen([this] { return account().isEmpty(); });
    provider.onChange([this] { applyProvider(); });
    active.setClearable(false).onChange([this] { applyStatus(); });

    Action& save = action({"aSave", "ذخیره", "Ctrl+S"}, [this] {
        if (store())
            inform("تنظیمات با موفقیت ذخیره شد");
    });
    setContent(ui::Column{
        ui::Group({}, ui::Fields(1, {provider, number, user, password, active, gateway})),
        ui::Group({}, ui::Column{ui::Row{internetTest, webServiceTest, creditTest}, state}),
        ui::Buttons{save, returnAction()},
    });
}

void TSMSLineEditForm::opened()
{
    if (!input.SmsLineEditNewMode)
        load(input.SmsLineEditLine);
    if (!stored)
        active.setValue(false);
    applyStatus();
}

void TSMSLineEditForm::load(Id line)
{
    stored = db::find("SMSLine", "SMSLine", line);
    fields().load(stored);
    applyProvider();
    user.setValue(usesToken(stored.text("SMSSamanehId")) ? Value() : stored["SMSUser"]);
    password.clear();
    hintAtSecret(password, !stored.text("SMSPass").isEmpty());
}

void TSMSLineEditForm::applyStatus()
{
    const bool editable = !active.value().flag();
    FieldSet{&provider, &number, &user, &password}.setEnabled(editable);
    internetTest.setEnabled(editable);
    webServiceTest.setEnabled(false);
    creditTest.setEnabled(false);
}

void TSMSLineEditForm::applyProvider()
{
    const bool isToken = usesToken(provider.value().text());
    if (!isToken && user.lineEdit()->echoMode() == QLineEdit::Password)
        user.clear();
    user.lineEdit()->setEchoMode(isToken ? QLineEdit::Password : QLineEdit::Normal);
    hintAtSecret(user, isToken && usesToken(stored.text("SMSSamanehId")));
}

QString TSMSLineEditForm::account() const
{
    const bool keepsToken =
        user.isEmpty() && usesToken(provider.value().text()) && usesToken(stored.text("SMSSamanehId"));
    return keepsToken ? stored.text("SMSUser") : user.text().trimmed();
}

SmsLineEntry TSMSLineEditForm::typed() const
{
    return {.SMSLine = number.number(),
            .SMSUser = account(),
            .SMSPass = password.text().isEmpty() ? stored.text("SMSPass") : password.text(),
            .SMSDargah = gateway.isEmpty() ? usualGateway : gateway.text(),
            .SMSSamanehId = provider.value().text(),
            .SMSActive = active.value().flag()};
}

bool TSMSLineEditForm::store()
{
    // The fields of an active line are locked, and a locked field passes its check.
    if (provider.isEmpty() || number.number() <= 0 || account().isEmpty()) {
        active.changeTo(false);
        fields().check();
        info().failure("موارد قرمز شده را اصلاح کنید.");
        return false;
    }

    const SmsLineEntry line = typed();
    if (!saveSmsLine(line, stored, fields().names()))
        return false;
    load(line.SMSLine);
    return true;
}

void TSMSLineEditForm::testInternet()
{
    const bool online = TLib::CheckInternetConnection();
    showState(online, online ? "اتصال به اینترنت امکان پذیر است" : "اتصال به اینترنت امکان پذیر نیست");
    webServiceTest.setEnabled(online);
    creditTest.setEnabled(false);
}

void TSMSLineEditForm::testWebService()
{
    // What is typed, so that a line can be tried before it is stored.
    const bool answers = Tprojehsms::checkmojody(accountOf(typed())).has_value();
    showState(answers, answers ? "وب سرویس فعال است" : "وب سرویس فعال نیست");
    creditTest.setEnabled(answers);
}

void TSMSLineEditForm::showCredit()
{
    if (!store())
        return;
    const std::optional<QString> credit = Tprojehsms::checkmojody(number.number());
    showState(credit.has_value(), credit ? *credit + " ریال" : "وب سرویس در دسترس نیست");
    creditTest.setEnabled(credit.has_value());
}

void TSMSLineEditForm::showState(bool good, const QString& text)
{
    state.setValue(text);
    state.setColour(good ? theme::green : theme::red);
}
