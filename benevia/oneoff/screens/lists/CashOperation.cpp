#include "core/VRVar.h"
#include "donors/screens/shared/DonorBatches.h"
#include "donors/screens/shared/DonorFilters.h"
#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/CashDesk.h"
#include "oneoff/screens/catalogue/BabatSearch.h"
#include "oneoff/screens/lists/CashColumns.h"
#include "receipts/screens/delivery/ReceiptFilters.h"
#include "receipts/screens/delivery/ReceiptOperations.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "sms/screens/SmsBatch.h"
#include "ui/Catalogue.h"

namespace {

constexpr auto fullListFile = "Cash/Report_Cash_Full.fr3";
constexpr auto shortListFile = "Cash/Report_Cash_Lite.fr3";

GridColumns columns()
{
    return cashColumns({"CashNo", "CashId", "PersonId", "CashStateName", "Date", "PriceStr"}) +
           GridColumns{cashColumn("Amount").sum()} +
           cashColumns({"Ehdakonandeh", "DonorName", "DonorFamily", "HesabName", "Babat", "PardakhtTypeName",
                        "PardakhtCmnt", "BranchName", "GirandehName", "KarbarStr", "MamorStr", "Cmnt", "PrintDate",
                        "VosoolDate", "EbtalDate"});
}

PrintSpec listPrint(const ActionSpec& action, const QString& file)
{
    const auto spellAmounts = [](report::Report& list) {
        list.data("frxDBDataset1", cash::withAmountTexts(*list.dataset("frxDBDataset1")));
    };
    return {.action = action, .file = file, .title = "لیست قبوض موردی ", .keepsTicks = true, .complete = spellAmounts};
}

} // namespace

class TCashOperationForm : public ReceiptOperationsPage {
public:
    TCashOperationForm();

private:
    Sql statement(const Sql& where) const override;
    void addFilters();
    Filter& addAccountFilter();
    ui::Item printMenu(const DonorBatches& ready);
};

const Screen<TCashOperationForm> registered("CashOperationForm", Line::OneOff, Opens::AsPage);

TCashOperationForm::TCashOperationForm()
    : ReceiptOperationsPage(oneOffDesk(), {.caption = "عملیات قبوض موردی",
                                           .grid = {.columns = columns(), .key = "CashId", .frozen = 4},
                                           .show = {"Filter", "نمایش", "Ctrl+Enter"}})
{
    addFilters();
    addSearch({{"ش قبض", {"Cash.CashNo"}, Typed::Number},
               {"سریال قبض", {"Cash.CashId"}, Typed::Number},
               {"اهداکننده", {"Cash.Ehdakonandeh"}}});
    onClosed(cash::clearSelected);

    const DonorBatches ready(batches);
    Batch sms = smsBatch({"Cash", "Cash"});
    sms.allowsEmpty = true;
    layOut({detailsAction({"aDetailsCash", "جزئیات قبض"}), stateMenu(), printMenu(ready),
            ready.classificationMenu({.allowsEmpty = true}), batches.add(sms), ready.excel()});
}

Sql TCashOperationForm::statement(const Sql& where) const
{
    requireSoundCriteria(fields());
    return cash::receipts(where).readingWhole("Cash|Person", cash::whyAnyReceipt);
}

void TCashOperationForm::addFilters()
{
    ReceiptFilters usual(this, filters, desk.line, Compared::StrictWithEnds);
    usual.year();
    usual.agent(AgentRole::Deliverer);
    filters.contains("Ehdakonandeh", "اهدا كننده :", {"Cash.Ehdakonandeh"});
    usual.state("وضعیت :");
    usual.issuer("صادر کننده :");
    const Filter& purpose = filters.contains("Babat", "بابت :", {"Cash.Babat"});
    addPurposeSearch(*this, purpose.input(), addAccountFilter().input());
    usual.collector();
    usual.paymentMethod("نحوه پرداخت :");
    filters.lookup("Girandeh", "گیرنده :", "Cash.GirandehId", cash::receivers());
    usual.paymentComment();
    usual.courier();
    filters.yesNo("Price", "نوع :", "Cash.Price", "نقدی", "غیرنقدی");

    filters.newPage();
    usual.dates({"تاريخ ثبت :", "تاريخ چاپ :", "تاريخ وصول :", "تاريخ ابطال :"});
    usual.amount("مبلغ :");
    usual.number("ش قبض :");
    addDonorGroupFilter(filters, "Cash.PersonId");
    addDonorTagFilter(filters, "Cash.PersonId");
}

Filter& TCashOperationForm::addAccountFilter()
{
    auto& account = add<ComboField>("HesabCombo", {}, cash::accountsByName(), {.stored = false});
    auto& wanted = add<ComboField>("HesabNotCombo", {}, {{1, "باشد"}, {0, "نباشد"}}, {.width = 8, .stored = false});
    wanted.setClearable(false);
    Filter& filter = filters.custom("Hesab", "حساب :", {&account, &wanted}, [&] {
        return account.isEmpty() ? Sql() : Sql(wanted.id() ? "Cash.HesabId = ?" : "Cash.HesabId <> ?", account.id());
    });
    return filter.wide().onChange([&] {
        if (filter.isTicked() && wanted.isEmpty()) {
            account.selectFirst();
            wanted.selectFirst();
        }
    });
}

ui::Item TCashOperationForm::printMenu(const DonorBatches& ready)
{
    Action& envelopes = batches.addOverTicked({"aPrintPakat", "چاپ پاکت"}, [](const db::Table& receipts) {
        tryTo([&] { printCashEnvelopes(receipts, CashPrintNo); });
        return false; // the ticks stay
    });
    return ui::Menu("چاپ",
                    {ready.print(listPrint({"aPrint", "چاپ کامل "}, fullListFile)),
                     ready.print(listPrint({"Print2", "چاپ مختصر"}, shortListFile)), envelopes, ui::Separator(),
                     ready.designer({"DesignReport", "ویرایش چاپ کامل"}, fullListFile),
                     ready.designer({"DesignReport2", "ویرایش چاپ مختصر"}, shortListFile),
                     ready.designer({"aPrintPakatEdit", "ویرایش چاپ پاکت"}, CashEnvelopeFile)},
                    "document-print");
}
