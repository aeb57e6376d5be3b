#include "core/VRVar.h"
#include "donors/screens/shared/DonorFilters.h"
#include "receipts/records/PeriodValues.h"
#include "receipts/records/Periods.h"
#include "receipts/records/ReceiptLookups.h"
#include "receipts/screens/delivery/ReceiptFilters.h"
#include "receipts/screens/delivery/ReceiptOperations.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhOrders.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhColumns.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "sacrifice/screens/orders/OrderFilters.h"
#include "sms/records/Projehsms.h"
#include "ui/Catalogue.h"

namespace {

constexpr auto listFile = "Zebh/Report_ZOrderGhabzOperation_GhabzList.fr3";
constexpr auto envelopeFile = "Zebh/Report_ZOrderGhabzOperation_Pakat.fr3";

/// An order that is not for a period counts in full.
Value animalsPerMonth(const db::Row& row)
{
    const Id type = row.number("GhabzTypeId");
    if (type == 0 || type == TZebhGhabz::OfficeOrder)
        return row["ZebhNumber"];
    return monthlyValue(type, row.number("ZebhNumber"));
}

GridColumns columns()
{
    return GridColumns{zebhColumn("ZebhGhabzId", "شناسه قبض"), zebhColumn("ZebhGhabzNo"),
                       zebhColumn("ZebhOrderId", "ش سفارش")} +
           zebhColumns({"PersonId", "PersonFullName", "Date", "ZebhEshterakId", "AnimalTypeName", "ZebhBabatName",
                        "GhabzTypeName"}) +
           GridColumns{zebhColumn("Number").sum(),
                       col::number("ZebhNumberbeGhabzTypeStr", "تعداد به ماه").from(animalsPerMonth).sum(),
                       zebhColumn("MonthTypeName"),
                       zebhColumn("Babat"),
                       zebhColumn("AmountCreate").sum(),
                       zebhColumn("Amount").sum()} +
           zebhColumns({"ZebhGhabzStateName", "PardakhtTypeName", "PardakhtCmnt", "ZebhStateStr", "StreetName",
                        "VosoolDate", "EbtalDate", "MamorFullName", "Weight", "Mobile", "Tell", "Address", "Cmnt"});
}

Batch orderStateBatch(const ActionSpec& action, bool done)
{
    return {.action = action,
            .step =
                [done](const db::Row& row) {
                    return !row.isNull("ZebhOrderId") && zebh::setDone({row.number("ZebhOrderId")}, done);
                },
            .done = "تغییر وضعیت انجام شد",
            .unit = ReceiptUnit,
            .allowsEmpty = true};
}

Batch issueSmsBatch()
{
    const auto send = [](const db::Row& row) {
        const SmsResult result = Tprojehsms::sendsmsAuto("ZebhNewGhabz", row.number("ZebhGhabzId"), /*AutoSend*/ true,
                                                         /*templateactive*/ true, DirectSMSAutoSend);
        return result == SmsResult::Sent || result == SmsResult::Queued;
    };
    const auto tell = [](const Batch::Counts& counts) {
        if (const int faulty = counts.refused + counts.failed; faulty > 0 || counts.stopped)
            reportSent(counts.done, faulty);
        else
            inform("پیامک ایجاد قبض جدید برای دهشمندان ارسال شد");
    };
    return {.action = {"aSendCreateSMS", "ارسال پیامک ایجاد"}, .step = send, .after = tell};
}

} // namespace

class TZOrderGhabzOperationForm : public ReceiptOperationsPage {
public:
    TZOrderGhabzOperationForm();

private:
    Sql statement(const Sql& where) const override;
    Sql issueDateWithoutStart() const;
    void addReceiptFilters(ReceiptFilters& usual);
    void addOrderFilters(ReceiptFilters& usual);
};

const Screen<TZOrderGhabzOperationForm> registered("ZOrderGhabzOperationForm", Line::Sacrifice, Opens::AsPage);

TZOrderGhabzOperationForm::TZOrderGhabzOperationForm()
    : ReceiptOperationsPage(sacrificeDesk(), {.caption = "عملیات قبوض ذبح",
                                              .grid = {.columns = columns(), .search = GridSearch::Highlight},
                                              .show = {"aSearch", "نمایش", "Ctrl+Enter"},
                                              .back = "aReturn",
                                              .countCaption = "تعداد: "})
{
    ReceiptFilters usual(this, filters, desk.line);
    addReceiptFilters(usual);
    filters.newPage();
    addOrderFilters(usual);

    const ui::Items own = batches.addAll(
        {orderStateBatch({"aProgress", "تغییر وضعیت ذبح به انجام نشده", "", "edit-undo"}, false),
         orderStateBatch({"aFinished", "تغییر وضعیت ذبح به انجام شده", "", "dialog-ok-apply"}, true), issueSmsBatch()});
    const DonorBatches ready(batches);
    Batch sms = smsBatch({"Zebh", "ZebhGhabz"});
    sms.whenEmpty.clear();
    const Prints prints{.list = {listFile, "ZOrderGhabzReport_GhabzList_Dataset"},
                        .envelope = {envelopeFile, "ZOrderGhabzOperation_Pakat_Dataset"},
                        .drafts = Drafts::LeftOut,
                        .designers = {{{"aEditListPrint", "ویرایش چاپ لیستی"},
                                       {"aEditGhabzPrint", "ویرایش قبض"},
                                       {"aEditPakatPrint", "ویرایش چاپ پاکت"}}},
                        .withTexts = [](const db::Table& rows) { return zebh::withPrintTexts(rows); }};
    layOut({detailsAction({"aShowDetails", "مشاهده قبض"}), stateMenu(own, AfterCancelledPayment::KeepTicks),
            printMenu(ready, prints), ready.classificationMenu(), batches.add(sms), ready.excel()});
    filters.onEnter(*findAction("aSearch"));
}

Sql TZOrderGhabzOperationForm::statement(const Sql& where) const
{
    return zebh::receipts(allOf({where, issueDateWithoutStart()}))
        .readingWhole(zebh::anyReceiptReads, zebh::whyAnyReceipt);
}

/// Unlike the other comparisons, that of the issue date takes an empty first field for the earliest of all dates.
Sql TZOrderGhabzOperationForm::issueDateWithoutStart() const
{
    enum Relation { Before = 2, After, Between };
    const auto typed = [this](const char* field) { return fields().find(field)->value(); };
    if (!typed("DateStartEdit").text().isEmpty())
        return {};
    const QString end = typed("DateEndEdit").text();
    switch (typed("DateCombo").number()) {
    case Before:
        return anyOf({});
    case After:
        return "ZebhGhabz.Date > ''";
    case Between:
        return end.isEmpty() ? Sql() : Sql("ZebhGhabz.Date > '' AND ZebhGhabz.Date < ?", end);
    default:
        return {};
    }
}

void TZOrderGhabzOperationForm::addReceiptFilters(ReceiptFilters& usual)
{
    usual.year();
    usual.state();
    usual.donor();
    Filter& type = filters.lookup("GhabzType", "نوع قبض:", "ZebhGhabz.GhabzTypeId", lookups::periodTypes());
    filters.lookup("MonthType", "دوره قبض:", "ZebhGhabz.MonthTypeId").follows(type, [](const Value& chosen) {
        return lookups::periods(chosen.isNull() ? Value(PeriodType::Monthly) : chosen, lookups::Active);
    });
    usual.agent();
    filters.lookup("Street", "خیابان :", "ZebhGhabz.StreetId", lookups::streets(AgentRole::Deliverer));
    usual.paymentMethod();
    usual.paymentComment();
    usual.comment();
    usual.courier();

    filters.newPage();
    usual.number();
    usual.amount();
    usual.dates();
    usual.issuer();
    usual.collector();
}

void TZOrderGhabzOperationForm::addOrderFilters(ReceiptFilters& usual)
{
    filters.lookup("ZebhBabat", "نوع ذبح :", "ZebhOrder.ZebhBabatId", zebh::purposes());
    filters.lookup("Animal", "نوع دام :", "ZebhOrder.AnimalTypeId", zebh::animals());
    usual.days("ZebhDate", "تاریخ ذبح از", "ZebhDate");
    addSacrificeTimeFilter(filters);
    filters.yesNo("ZebhInPlace", "ذبح در محل :", "ZebhInPlace");
    filters.yesNo("ZebhFory", "ذبح فوری :", "ZebhFory");
    filters.yesNo("ZebhState", "وضعیت ذبح :", "ZebhState", "انجام شده", "انجام نشده");
    filters.lookup("IsLive", "شیوه دریافت :", "IsLive", {{0, "وجه نقد"}, {1, "گوشت"}});
    filters.yesNo("IsComplete", "نوع مشارکت :", "IsComplete", "کامل", "مشارکتی");
    addDonorGroupFilter(filters, "ZebhGhabz.PersonId");
    addDonorTagFilter(filters, "ZebhGhabz.PersonId");
}
