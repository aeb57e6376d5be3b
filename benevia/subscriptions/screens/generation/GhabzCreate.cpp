#include "subscriptions/screens/generation/GhabzCreate.h"

#include "core/VRVar.h"
#include "receipts/records/Periods.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/GhabzQueries.h"
#include "subscriptions/records/GhabzRun.h"
#include "subscriptions/screens/receipts/GhabzView.h"
#include "subscriptions/screens/receipts/ReceiptActions.h"
#include "ui/Screens.h"

namespace {

const Screen<TGhabzCreateForm> registered("GhabzCreateForm", Line::Subscriptions, Opens::AsPage);

GridColumns columns()
{
    return {col::number("Radif", "رديف").count(),
            col::number("EshterakGhabzId", "ش قبض"),
            col::number("EshterakId", "ش اشتراک"),
            col::text("Babat", "بابت"),
            col::text("GhabzTypeName", "نوع قبض"),
            col::date("Date", "تاريخ ایجاد"),
            col::joined("DonorStr", "نام مشترك", {"Name", "Family"}),
            col::text("MamorStr", "مامور وصول"),
            col::text("StreetName", "نام خيابان"),
            col::number("StreetRadif", "ر. خ"),
            col::text("EshterakGhabzStateName", "وضعیت قبض"),
            col::money("Amount", "مبلغ").sum()};
}

Sql ofPeriod(int year, const Value& period)
{
    return Sql("EshterakGhabz.Year = ? AND EshterakGhabz.MonthTypeId = ?", year, period);
}

Outcome issue(const db::Row& subscription, const PeriodChoice& when, const ComboField& text)
{
    return TEshterakGhabz::InsertGhabz(TodaySolarDate, when.period.id(), when.year.number(),
                                       subscription.number("EshterakId"), text.id(),
                                       subscription.number("MamorVosoolId"));
}

} // namespace

TGhabzCreateForm::TGhabzCreateForm()
    : GenerationPage({.caption = "ایجاد قبوض",
                      .columns = columns(),
                      .key = "EshterakGhabzId",
                      .hint = "ابتدا فيلتر دلخواه خود را تنظيم نموده سپس اقدام به ايجاد قبوض نماييد."})
{
    for (ComboField* text : {&routeText, &singleText, &extraText})
        text->selectFirst();
    extraYear.setRange(1390, 5000);
    singlePeriod.setEnabled(false);
    single.number.onChange([this] {
        const db::Row& subscription = single.subscription();
        const bool active = subscription && !subscription.flag("Hazf");
        if (active)
            singlePeriod.setType(subscription["GhabzTypeId"]);
        singlePeriod.setEnabled(active);
    });

    Action& view = action({"AShow", "مشاهده قبض", {}, "document-preview"}, [this] {
                       TLib::ShowDialog<TGhabzViewForm>({shownList().currentKey()});
                       shownList().reload();
                   }).enabledWhen([this] { return !shownList().isEmpty(); });
    made.onEnter(view);
    printed.onEnter(view);
    Action& show = action({"ASHOWPRINT", "نمایش قبوض", {}, "view-filter", Tone::Main}, [this] { showRange(); });
    rangeEnd.onEnter([&show] { show.trigger(); });

    layOut(ways(), {rangeYear, rangeStart, rangeEnd, show}, printTools(), {view});
}

std::vector<GenerationPage::Way> TGhabzCreateForm::ways()
{
    const auto create = [this](const QString& name, void (TGhabzCreateForm::*work)()) -> Action& {
        return attemptAction({name, "1. ايجاد", "Ctrl+Enter", "list-add", Tone::Main}, std::bind(work, this));
    };
    Action& payment = made.needsRow(action({"aPayGhabz", "پرداخت قبض", {}, "wallet-open"}, [this] { pay(); }));

    using namespace ui;
    return {
        {"قبوض گروهی",
         Fields(3,
                {route.agent, routePeriod.type, routePeriod.period, route.streetItem(), routePeriod.year, routeText}),
         {create("ACreate", &TGhabzCreateForm::createForRoute)}},
        {"قبوض فردی",
         Fields(3, {single.item(), singlePeriod.type, singlePeriod.period, singlePeriod.year, Wide(singleText)}),
         {create("ACreate2", &TGhabzCreateForm::createSingle), payment}},
        {"قبوض متفرقه",
         Fields(3, {extra.item(), extraPurpose, extraAmount, extraAgent, extraYear, extraText}),
         {create("ACreate3", &TGhabzCreateForm::createMiscellaneous), payment}},
    };
}

void TGhabzCreateForm::offerReactivation()
{
    GenerationPage::offerReactivation(ghabz::dueForReactivation(), [](Id id) { return TEshterak(id).SetActive(); });
}

void TGhabzCreateForm::createForRoute()
{
    offerReactivation();
    if (!FieldSet{&route.agent, &routePeriod.period}.check())
        return info().failure(IncompleteRequestText);

    const int year = routePeriod.year.number();
    const Sql onStreet = route.onStreet("Street.StreetId");
    made.load(ghabz::list(allOf(
        {ofPeriod(year, routePeriod.period.value()), equals("EshterakGhabz.GhabzTypeId", routePeriod.type.value()),
         equals("EshterakGhabz.MamorId", route.agent.value()), "Street.Active = 1", onStreet})));
    if (!confirmDespite(made.size()))
        return;

    const db::Table subscriptions = ghabz::subscriptionsOnRoute(route.agent.id(), routePeriod.type.id(), onStreet);
    // A subscription whose receipt of the period stands gets no other, so the question counts only those to make.
    const Sql unissued("NOT ?",
                       TEshterakGhabz::numbers.hasStanding("Eshterak.EshterakId", year, routePeriod.period.id()));
    const int toIssue = ghabz::countOnRoute(route.agent.id(), routePeriod.type.id(), allOf({onStreet, unissued}));
    if (!confirmRun(toIssue, TEshterakGhabz::NewGhabzRadif(year)))
        return;
    issueEach(subscriptions,
              [this](const db::Row& subscription) { return issue(subscription, routePeriod, routeText); });
    made.reload();
}

void TGhabzCreateForm::createSingle()
{
    offerReactivation();
    // One that has just come back may bring periods of another type, and none of those has been chosen yet.
    const Value chosen = singlePeriod.period.value();
    single.refresh();
    if (singlePeriod.period.value() != chosen) {
        singlePeriod.period.focus();
        return info().failure("دوره این اشتراک را انتخاب کنید");
    }
    if (!FieldSet{&single.number, &singlePeriod.period}.check())
        return info().failure(IncompleteRequestText);
    if (const db::Row subscription = requireActive(single)) {
        tellIssued(bool(issue(subscription, singlePeriod, singleText)));
        listReceiptsOf(subscription, singlePeriod.year.number(), singlePeriod.period.value());
    }
}

void TGhabzCreateForm::createMiscellaneous()
{
    if (!FieldSet{&extra.number, &extraPurpose, &extraAmount, &extraAgent}.check())
        return warn(IncompleteRequestText);
    if (const db::Row subscription = requireActive(extra)) {
        tellIssued(bool(TEshterakGhabz::InsertGhabzMoredi(TodaySolarDate, extraYear.number(), extra.number.number(),
                                                          extraText.id(), extraAgent.id(), extraAmount.amount(),
                                                          extraPurpose.text())));
        listReceiptsOf(subscription, extraYear.number(), miscellaneousPeriod);
    }
}

db::Row TGhabzCreateForm::requireActive(const SubscriberField& field)
{
    const db::Row subscription = ghabz::activeSubscription(field.number.number());
    if (!subscription) {
        made.clear();
        warn(HolderDeletedText);
    }
    return subscription;
}

void TGhabzCreateForm::listReceiptsOf(const db::Row& subscription, int year, const Value& period)
{
    made.load(Sql(
        "SELECT * FROM (?) Receipt ORDER BY StreetId NULLS FIRST, StreetRadif NULLS FIRST, Radif",
        ghabz::list(allOf({equals("EshterakGhabz.EshterakId", subscription["EshterakId"]), ofPeriod(year, period)}))));
    made.setCurrentLine(made.size() - 1);
}

void TGhabzCreateForm::pay()
{
    if (applyToReceipts(ReceiptCommand::Pay, made.current().alone()) == 0)
        return;
    made.reload();
    inform("قبض با موفقیت پرداخت شد");
}
