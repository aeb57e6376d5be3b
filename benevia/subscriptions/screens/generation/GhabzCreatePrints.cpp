// The printing tab of the generation page.

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "receipts/screens/periodic/ListPrints.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/GhabzQueries.h"
#include "subscriptions/screens/generation/GhabzCreate.h"
#include "subscriptions/screens/receipts/ReceiptPrint.h"
#include "ui/Overlays.h"

namespace {

constexpr auto HandOverTemplate = "Eshterak/Report_ResidTahvil.fr3";

} // namespace

ui::Items TGhabzCreateForm::printTools()
{
    const auto overList = [this](const ActionSpec& spec, const ui::Handler& work) -> Action& {
        return printed.needsRow(attemptAction(spec, work));
    };
    return {overList({"ACHAP", "چاپ قبوض", "Ctrl+P", "document-print"}, [this] { printRange(); }),
            overList({"ATAHVILPRINT", "رسید تحویل", {}, "document-print"}, [this] { printHandOver(); }),
            overList({"aSendCreateSMS", "ارسال پیامک ایجاد", {}, "mail-send"}, [this] { announceRange(); }),
            ui::Separator(),
            designerAction("aChapEdit", "ویرایش چاپ قبوض", ReceiptTemplate),
            designerAction("aTahvilPrintEdit", "ویرایش رسید تحویل", HandOverTemplate)};
}

void TGhabzCreateForm::showRange()
{
    for (NumberField* end : {&rangeStart, &rangeEnd}) {
        if (end->isEmpty())
            return end->focus();
    }
    listedRange = Sql("EshterakGhabz.Year = ? AND EshterakGhabz.Radif BETWEEN ? AND ?", rangeYear.number(),
                      rangeStart.number(), rangeEnd.number());
    printed.load(ghabz::list(listedRange));
}

void TGhabzCreateForm::printRange()
{
    if (!confirmPrint(TEshterakGhabz::table, printed.shownRows()))
        return;
    previewReceipts(allOf({listedRange, "Street.Active = 1"}), ghabz::PaperShows::ThisPrint);
    printed.reload();
    made.reload();
}

void TGhabzCreateForm::printHandOver()
{
    const db::Table rows = db::query(ghabz::handOver(allOf({listedRange, ghabz::isPrintable()}), ghabz::States::Apart));
    previewHandOver(HandOverTemplate, HandOverTitle, rows);
}

void TGhabzCreateForm::announceRange()
{
    std::vector<SmsResult> results;
    {
        TPleasewaitForm wait;
        for (const Id receipt : printed.shownRows().numbers("EshterakGhabzId")) {
            results.push_back(ghabz::announce(receipt, DirectSMSAutoSend));
            wait.setProgress(results.size(), printed.size());
        }
    }
    if (std::ranges::any_of(results, ghabz::isOnItsWay) && std::ranges::count(results, SmsResult::Failed) == 0)
        inform(ghabz::AnnouncedText);
    else
        showError(ghabz::NotAnnouncedText);
}
