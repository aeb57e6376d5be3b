#include "boxes/screens/generation/GholakGhabzCreate.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/records/Placements.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "boxes/screens/receipts/GholakGhabzView.h"
#include "core/Checks.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "receipts/records/Periods.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "ui/Screens.h"

namespace {

const Screen<TGholakGhabzCreateForm> registered("GholakGhabzCreateForm", Line::Boxes, Opens::AsPage);

constexpr auto NoReceiptText = "قبضی وجود ندارد.";

enum WayTab { ForRoute, Single, Miscellaneous };

GridColumns columnsAround(const QStringList& middle)
{
    return boxReceiptColumns(QStringList{"Radif", "GholakGhabzId", "GholakId", "PersonId", "Babat"} + middle +
                                 QStringList{"TahvilGirandeh", "MamorTakhlieh", "StreetName", "StreetRadif",
                                             "GholakGhabzStateName", "Amount"},
                             {{"TahvilGirandeh", "دهشمند"}, {"StreetName", "نام خیابان"}});
}

Sql ofPeriod(int year, Id period)
{
    return Sql("GholakGhabz.Year = ? AND GholakGhabz.MonthTypeId = ?", year, period);
}

db::Row standingReceipt(const db::Row& placement, const PeriodChoice& when)
{
    return boxReceipts::standing(placement.number("GholakId"), when.year.number(), when.period.id());
}

Outcome issue(const db::Row& placement, const PeriodChoice& when, Id text, Id agent)
{
    const Outcome outcome =
        TGholakGhabz::CreateGhabz(TodaySolarDate, when.period.id(), when.year.number(), placement.number("GholakId"),
                                  placement.number("PersonId"), text, agent);
    // A receipt that is in the way has been pointed out already.
    if (outcome == Outcome::Refused && !standingReceipt(placement, when))
        showError(NotDoneText + QString('\n') + "سریال قلک : " + placement.text("GholakId"));
    return outcome;
}

Outcome moveTo(GholakGhabzState state, const TGholakGhabz& receipt)
{
    using enum GholakGhabzState;
    switch (state) {
    case Issued:
        return Outcome::Done;
    case Emptied:
        return receipt.Takhlieh();
    case EmptyLater:
        return receipt.TakhliehInFuture();
    case Declined:
        return receipt.Cancel();
    case Counted:
        return receipt.Shomaresh(0, TodaySolarDate, "");
    default:
        return Outcome::Refused;
    }
}

void startIn(GholakGhabzState state, const TGholakGhabz& receipt)
{
    if (receipt.fGholakGhabzStateId == GholakGhabzState::Issued && moveTo(state, receipt) == Outcome::Refused)
        TLib::Message("وضعیت انتخابی برای قبض جدید قابل ثبت نیست",
                      state == GholakGhabzState::Voided ? VRMsgType::Warning : VRMsgType::Error);
}

} // namespace

TGholakGhabzCreateForm::TGholakGhabzCreateForm()
    : GenerationPage({.caption = "قبوض تخلیه",
                      .columns = columnsAround({"GholakTakhliehTypeName", "Date"}),
                      .key = "GholakGhabzId",
                      .hint = "ابتدا فيلتر دلخواه خود را تنظيم نموده سپس ابتدا اقدام به ايجاد قبوض نماييد."})
{
    printed.setColumns(columnsAround({"Date", "GholakTakhliehTypeName"}));
    for (ComboField* list : {&routeAgent, &routeText, &singleText, &singleAgent, &singleState, &extraText, &extraAgent})
        list->selectFirst();
    routeAgent.setClearable(false).onChange([this] { offerStreets(); });
    offerStreets();
    extraDate.setValue(TodaySolarDate);
    extraPurpose.setValue("تخلیه قلک");
    extraYear.setRange(1390, 5000);
    linkSingleFields();
    extra.onChosen([this] { listMade(); });

    Action& view = action({"aShowGhabz", "مشاهده قبض", {}, "document-preview"},
                          [this] { TLib::ShowDialog<TGholakGhabzViewForm>({shownList().currentKey()}); });
    view.enabledWhen([this] { return !shownList().isEmpty(); });
    made.onEnter(view);
    printed.onEnter(view);
    Action& show = action({"aShow", "نمایش قبوض", {}, "view-filter", Tone::Main}, [this] { showRange(); });
    rangeEnd.onEnter([&show] { show.trigger(); });

    layOut(ways(), {rangeYear, rangeStart, rangeEnd, show}, printTools(), {view});
    wayTabs.onChange([this] { listMade(); });
}

PeriodChoiceSpec TGholakGhabzCreateForm::schedules(const QString& suffix, const QString& yearName)
{
    return {.suffix = suffix,
            .typeCaption = "زمان تخلیه :",
            .types = TGholakLib::CreateTakhliehTypesList(),
            .periodName = "MonthCombo",
            .yearName = yearName};
}

std::vector<GenerationPage::Way> TGholakGhabzCreateForm::ways()
{
    const auto create = [this](const QString& name, const ui::Handler& work) -> Action& {
        return attemptAction({name, "ايجاد قبوض", "Ctrl+Enter", "list-add", Tone::Main}, work);
    };

    using namespace ui;
    return {
        {"قبوض گروهی",
         Fields(3, {routeAgent, routePeriod.type, routePeriod.period, routeStreet, routePeriod.year, routeText}),
         {create("aCreate", [this] { createForRoute(); })}},
        {"قبوض فردی",
         Fields(4, {single.item(), donor, singlePeriod.type, singlePeriod.period, singlePeriod.year, singleAgent,
                    singleText, singleState, Wide(single.holderItem())}),
         {create("aCreate2", [this] { createSingle(); })}},
        {"قبوض متفرقه",
         Fields(4, {extra.item(), extraAmount, extraPurpose, extraDate, extraYear, extraAgent, Wide(extraText),
                    Wide(extra.holderItem())}),
         {create("aCreate3", [this] { createMiscellaneous(); })}},
    };
}

void TGholakGhabzCreateForm::offerStreets()
{
    routeStreet.setChoices({{{0, "همه"}}, TGholakLib::CreateMamorStreetList(routeAgent.id())});
    routeStreet.selectFirst();
}

Sql TGholakGhabzCreateForm::onChosenStreet() const
{
    return routeStreet.id() == 0 ? Sql() : equals("Street.StreetId", routeStreet.id());
}

void TGholakGhabzCreateForm::linkSingleFields()
{
    singlePeriod.setEnabled(false);
    single.onChosen([this] {
        const db::Row& placement = single.placement();
        // A donor without a box leaves the box number empty, and his own number as it was typed.
        if (!single.number.isEmpty() && donor.value() != placement["PersonId"])
            donor.setValue(placement["PersonId"]);
        singlePeriod.setType(placement["GholakTakhliehTypeId"]);
        singlePeriod.period.setEnabled(bool(placement));
        singleAgent.setValue(placement["MamorId"]);
        listMade();
    });
    single.number.onChange([this] {
        if (single.number.isEmpty())
            donor.clear();
    });
    singlePeriod.period.onChange([this] { listMade(); });

    donor.onChange([this] {
        if (!donor.isEmpty())
            single.chooseHeldBy(donor.number());
    });
    donor.addButton(action({.name = "aSearchDonor", .caption = "?", .keys = "Ctrl+F", .hint = "جستجوی دهشمند"}, [this] {
        if (const auto found = TLib::ShowDialog<TDonorSearchForm>({.DonorSearchHighlightCash = true}))
            donor.changeTo(*found);
    }));
}

void TGholakGhabzCreateForm::listMade()
{
    const auto list = [this](const std::vector<Sql>& conditions) { made.load(boxReceipts::list(allOf(conditions))); };
    switch (wayTabs.currentIndex()) {
    case ForRoute:
        return list({ofPeriod(routePeriod.year.number(), routePeriod.period.id()),
                     equals("GholakGhabz.GholakTakhliehTypeId", routePeriod.type.id()),
                     equals("GholakGhabz.MamorId", routeAgent.id()), "Street.Active = 1", onChosenStreet()});
    case Single:
        return list(
            {ofPeriod(singlePeriod.year.number(), singlePeriod.period.id()), equals("Gholak.GholakId", single.id())});
    case Miscellaneous:
        return list({ofPeriod(extraYear.number(), miscellaneousPeriod), equals("Gholak.GholakId", extra.id())});
    }
}

void TGholakGhabzCreateForm::createForRoute()
{
    if (!FieldSet{&routeAgent, &routePeriod.type, &routePeriod.period}.check())
        return info().failure(IncompleteRequestText);
    listMade();
    if (!confirmDespite(made.size()))
        return;
    const db::Table boxes = placements::onRoute(routeAgent.id(), routePeriod.type.id(), onChosenStreet());
    if (boxes.isEmpty())
        return inform(NoReceiptText);

    const int year = routePeriod.year.number();
    const Id first = TGholakGhabz::NewGholakGhabzRadif(year);
    // A box whose receipt of the period stands gets no other, so the question counts only those to make.
    const Sql unissued("NOT ?", TGholakGhabz::numbers.hasStanding("Gholak.GholakId", year, routePeriod.period.id()));
    const int toIssue =
        placements::onRoute(routeAgent.id(), routePeriod.type.id(), allOf({onChosenStreet(), unissued})).size();
    if (!confirmRun(toIssue, "تعداد " + QString::number(toIssue) + " قبض باید ساخته شود" + '\n' +
                                 "قبوض ساخته شده از شماره ردیف " + QString::number(first) + " تا " +
                                 QString::number(first + toIssue - 1) + " می باشد."))
        return;
    issueEach(boxes, [this](const db::Row& box) { return issue(box, routePeriod, routeText.id(), routeAgent.id()); });
    proposeRange(year, first, toIssue);
    listMade();
}

void TGholakGhabzCreateForm::createSingle()
{
    const db::Row placement = placements::activeOf(single.id());
    if (!placement)
        return inform(NoReceiptText);
    if (!FieldSet{&singlePeriod.type, &singlePeriod.period, &singleText, &singleAgent, &singleState}.check())
        return info().failure(IncompleteRequestText);

    const int year = singlePeriod.year.number();
    const Id serial = TGholakGhabz::NewGholakGhabzRadif(year);
    tellIssued(bool(issue(placement, singlePeriod, singleText.id(), singleAgent.id())));
    startIn(GholakGhabzState(singleState.id()),
            TGholakGhabz(standingReceipt(placement, singlePeriod).number("GholakGhabzId")));
    proposeRange(year, serial, 1);
    listMade();
}

void TGholakGhabzCreateForm::createMiscellaneous()
{
    if (!FieldSet{&extraDate}.check())
        return showError("تاریخ تخلیه اشکال دارد");
    // An amount too long to hold would be counted as nothing, and so is refused with the empty fields.
    if (!FieldSet{&extraAmount, &extraPurpose, &extraText, &extraAgent}.check())
        return warn(IncompleteRequestText);
    const db::Row placement = placements::activeOf(extra.id());
    if (!placement) {
        made.clear();
        return warn(HolderDeletedText);
    }

    const Id serial = TGholakGhabz::NewGholakGhabzRadif(extraYear.number());
    const Outcome outcome =
        TGholakGhabz::CreateGhabzMoredi(extraDate.text(), extraYear.number(), extra.id(), placement.number("PersonId"),
                                        extraText.id(), extraAgent.id(), extraAmount.amount(), extraPurpose.text());
    if (outcome == Outcome::Refused)
        showError(NotDoneText);
    if (!outcome)
        return;
    tellIssued(1);
    proposeRange(extraYear.number(), serial, 1);
    listMade();
    extra.clear();
    FieldSet{&extraAmount, &extraPurpose}.clear();
    extra.number.focus();
}
