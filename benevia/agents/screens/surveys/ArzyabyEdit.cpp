#include "agents/screens/surveys/ArzyabyEdit.h"

#include "agents/records/Surveys.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "subscriptions/records/EshterakQueries.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

const Screen<TArzyabyEditForm> registered("ArzyabyEditForm", Line::Agents, Opens::AsDialog, {1, 1});

constexpr QColor activeTint{208, 199, 193};

} // namespace

TArzyabyEditForm::TArzyabyEditForm(const Input& input)
    : Form("ثبت و ویرایش ارزیابی مشترکین"), input(input),
      code(this, "EshterakIdEdit", "كد اشتراك :", {.required = true, .length = 9}),
      lastSurvey(this, "LastArzyabyLabel", {}), status(this, "HazfStr", "وضعیت :", {.width = 6}),
      date(this, "Date", "تاریخ تماس :", {.required = true}), amount(this, "Amount", "مبلغ :", {.required = true}),
      periodType(this, "GhabzTypeId", "نوع اشتراک :", lookups::periodTypes(lookups::Active), {.required = true}),
      callResult(question("TamasType", "نتیجه تماس :")), acquaintance(question("AshenaType", "نحوه آشنایی :")),
      conduct(question("BarkhordType", "اخلاق و برخورد :")), visits(question("MorajeeType", "زمان مراجعه :"))
{
    lastSurvey.setValue("تاریخ آخرین ارزیابی : نامشخص");
    code.setEnabled(ArzyabyEditNewMode());
    code.addRule([this] { return bool(subscription); }).onChange([this] { load(); });
    code.onKey("Left", [this] { code.changeTo(std::max<Id>(code.number() - 1, 0)); });
    code.onKey("Right", [this] { code.changeTo(code.number() + 1); });

    Action& saveAndReturn = action({"ASave", "ذخيره و بازگشت (Ctrl+S)", "Ctrl+S"}, [this] {
        if (save())
            close();
    });
    Action& saveAndGoOn = action({"ASaveNew", "ذخيره و جديد (insert)", "Insert", "document-new", Tone::Plain}, [this] {
        if (save())
            beginNext();
    });
    saveAndGoOn.setEnabled(ArzyabyEditNewMode());

    using namespace ui;
    setDialogSize(820);
    setContent(Column{
        subscriptionPanel(),
        Group("تماس", Fields(2, {date, callResult, acquaintance})),
        Group("نظر مشترک درباره مامور",
              Fields(2, {conduct, visits, question("NazmType", "نظم در وصول :"),
                         question("EtelaresaniType", "اطلاع رسانی :"), question("ArastegiType", "آراستگی ظاهری :"),
                         question("RezayatType", "رضایت :")})),
        Group("اشتراک از این پس", Fields(2, {amount, periodType})),
        Buttons{saveAndReturn, saveAndGoOn, returnAction("AReturn")},
    });
}

ComboField& TArzyabyEditForm::question(const QString& name, const QString& caption)
{
    auto& field = add<ComboField>(name + "Id", caption, surveys::options(name), {.required = true});
    questions.push_back(&field);
    return field;
}

ui::Item TArzyabyEditForm::subscriptionPanel()
{
    const auto shown = [this](Field& label) -> Field& { return *subscriptionLabels.emplace_back(&label); };
    const auto text = [&](const QString& column, const QString& caption) -> Field& {
        return shown(add<ValueLabel>(column, caption));
    };
    using namespace ui;
    statusBox = Group({}, status).widget();
    return Group(
        {}, Column{
                Row{code, lastSurvey, Stretch(), statusBox},
                Fields(3, {text("Name", "نام :"), text("Family", "نام خانوادگی :"), text("EhdaKonandeh", "اهداکننده :"),
                           text("Phone", "تلفن :"), text("Mobile", "تلفن همراه :"), text("mamorvosol", "مامور وصول :"),
                           text("GhabzTypeName", "نوع اشتراک :"),
                           shown(add<MoneyLabel>("CurrentAmount", "مبلغ :", FieldOptions{.column = "Amount"})),
                           text("StreetName", "خیابان :"), Wide(text("Address", "آدرس :"))}),
            });
}

void TArzyabyEditForm::opened()
{
    if (!ArzyabyEditNewMode() && !db::exists("Arzyaby", equals("ArzyabyId", input.ArzyabyEditId))) {
        warn(NoSuchSurveyText);
        close();
        return;
    }
    if (input.ArzyabyEditRefId != 0) {
        code.setValue(input.ArzyabyEditRefId);
        load();
    }
}

void TArzyabyEditForm::load()
{
    if (code.isEmpty())
        return;
    showSubscription(db::queryRow(subscriptions::list(equals("Eshterak.EshterakId", code.number()))));
    const QString last = surveys::lastDate(code.number());
    lastSurvey.setValue(last.isEmpty() ? "آخرین ارزیابی : نامشخص" : "آخرین ارزیابی : " + last);

    const db::Row survey = db::find("Arzyaby", "ArzyabyId", input.ArzyabyEditId);
    FieldSet(questions).load(survey);
    date.load(survey);
    FieldSet{&amount, &periodType}.load(ArzyabyEditNewMode() ? subscription : survey);
    if (ArzyabyEditNewMode()) {
        date.setValue(TodaySolarDate);
        callResult.setValue(surveys::interviewed);
    }
}

void TArzyabyEditForm::showSubscription(const db::Row& row)
{
    subscription = row;
    FieldSet(subscriptionLabels).load(row);
    const bool ended = row.flag("Hazf");
    status.setValue(!row ? "" : ended ? "حذف" : "فعال");
    status.setColour(ended ? theme::red : QColor());
    ui::Group::tint(statusBox, !row ? theme::surface : ended ? theme::redTint : activeTint);
}

bool TArzyabyEditForm::save()
{
    if (!fields().check() || !subscription) {
        info().failure("موارد قرمز شده را اصلاح کنید.");
        return false;
    }
    std::vector<Field*> sheet = questions;
    sheet.insert(sheet.end(), {&date, &amount, &periodType});
    const auto saved = surveys::save(
        {.subscription = subscription.number("EshterakId"), .edit = FieldSet(sheet).edit()}, input.ArzyabyEditId);
    if (saved)
        result = saved;
    return saved.has_value();
}

void TArzyabyEditForm::beginNext()
{
    showSubscription({});
    FieldSet{&conduct, &visits, &acquaintance, &periodType, &callResult, &amount, &date}.load({});
    info().success("اطلاعات ذخیره شد.");
    code.focus();
}
