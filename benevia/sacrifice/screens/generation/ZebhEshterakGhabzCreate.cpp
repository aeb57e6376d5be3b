#include "sacrifice/screens/generation/ZebhEshterakGhabzCreate.h"

#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhColumns.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"
#include "ui/patterns/ListForm.h"

namespace {

const Screen<TZebhEshterakGhabzCreateForm> registered("ZebhEshterakGhabzCreateForm", Line::Sacrifice, Opens::AsPage);

GridColumns columns()
{
    return GridColumns{zebhColumn("ZebhGhabzNo").count(), zebhColumn("ZebhGhabzId"), col::number("Year", "سال")} +
           zebhColumns({"Date", "GhabzTypeName", "MonthTypeName", "PersonId", "PersonFullName", "ZebhGhabzStateName"}) +
           GridColumns{zebhColumn("Amount").sum()};
}

} // namespace

TZebhEshterakGhabzCreateForm::TZebhEshterakGhabzCreateForm()
    : GenerationPage(
          {.caption = "ساخت قبوض اشتراک ذبح", .columns = columns(), .key = "ZebhGhabzId", .ticksPrinted = true})
{
    subscription.onChange([this] { showSubscriber(); });
    layOut(ways(), rangeLine(), printTools(), {});
}

std::vector<GenerationPage::Way> TZebhEshterakGhabzCreateForm::ways()
{
    Action& forRoute =
        attemptAction({"aCreate", "ایجاد ", "Ctrl+Enter", "list-add", Tone::Main}, [this] { createForRoute(); });
    Action& single =
        attemptAction({"aCreateSingle", "ایجاد", "Ctrl+Enter", "list-add", Tone::Main}, [this] { createSingle(); });
    Action& details = rowAction(*this, made, {"aDetails", "نمایش جزئیات", {}, "document-preview"},
                                [](const db::Row& row) { sacrificeDesk().showDetails(row.number("ZebhGhabzId")); });
    made.onEnter(details);

    using namespace ui;
    return {{"قبوض گروهی",
             Fields(3, {routePeriod.type, routePeriod.period, routePeriod.year, route.agent, route.streetItem(),
                        routePeriod.babat}),
             {forRoute, details}},
            {"قبوض فردی",
             Fields(3, {subscription, Span(2, subscriber), singlePeriod.type, singlePeriod.period, singlePeriod.year,
                        Wide(singlePeriod.babat)}),
             {single, details}}};
}

void TZebhEshterakGhabzCreateForm::createForRoute()
{
    offerReactivation(zebh::dueForReactivation(), [](Id id) { return TZebhEshterak(id).set("EshterakState", true); });
    if (!singlePeriod.type.isEnabled())
        showSubscriber(); // who may just have come back
    // A type without active periods leaves its list empty and disabled, and so beyond a frame.
    if (!FieldSet{&route.agent}.check() || routePeriod.period.isEmpty())
        return showError("اطلاعات درخواستی بدرستی وارد نشده است");

    const zebh::BilledPeriod period = routePeriod.chosen();
    const Sql onRoute = allOf({equals("Street.MamorTahvilId", route.agent.value()), route.onStreet("Street.StreetId")});
    made.load(zebh::receipts(allOf({period.receipts(), onRoute}), "ZebhGhabz.StreetId, ZebhGhabz.ZebhGhabzId"));
    if (!confirmDespite(made.size()))
        return;

    const db::Table due = period.subscriptionsDue(onRoute);
    if (due.isEmpty())
        return tellIssued(0);
    // A donor who has a receipt of the period gets no other, so the question counts only those to make.
    if (!confirmRun(period.billable(onRoute), sacrificeLine().nextNumber()))
        return;
    issueEach(due, [&period](const db::Row& row) { return period.bill(row.number("ZebhEshterakId")); });
    made.reload();
}

void TZebhEshterakGhabzCreateForm::showSubscriber()
{
    const TZebhEshterak found(subscription.number());
    subscriber.setValue(subscription.isEmpty() ? QString() : subscriberCaption(found.row(), !found.isActive()));
    subscriber.setColour(found.isActive() ? QColor() : theme::red);
    singlePeriod.setEnabled(found.isActive() || subscription.isEmpty());
    if (found.isActive())
        singlePeriod.startAt(found["GhabzTypeId"]);
}

void TZebhEshterakGhabzCreateForm::createSingle()
{
    const zebh::BilledPeriod period = singlePeriod.chosen();
    const db::Row due = period.subscriptionsDue(equals("ZebhEshterakId", subscription.value()))[0];
    if (!due || singlePeriod.period.isEmpty())
        return warn(HolderDeletedText);

    const Id donor = due.number("PersonId");
    made.load(zebh::receipts(period.standingReceiptsOf(donor)));
    if (!made.isEmpty())
        return warn("این قبض قبلا ساخته شده است ");
    tellIssued(bool(period.bill(subscription.number())));
    made.load(zebh::receipts(allOf({period.receipts(), equals("ZebhGhabz.PersonId", donor)})));
}
