// The printing tab of the generation page.

#include "boxes/records/BoxReceipts.h"
#include "boxes/screens/generation/GholakGhabzCreate.h"
#include "boxes/screens/receipts/BoxReceiptPrint.h"
#include "receipts/screens/periodic/PrintChecks.h"

using enum GholakGhabzState;

ui::Items TGholakGhabzCreateForm::printTools()
{
    // The range is listed anew first, so that what is printed is what is shown.
    const auto overRange = [this](const ActionSpec& spec, const ui::Handler& print) -> Action& {
        return printed.needsRow(attemptAction(spec, [this, print] {
            if (showRange() && !printed.isEmpty())
                print();
        }));
    };
    const auto acknowledge = [this] {
        previewAcknowledgements(allOf({range(), boxReceipts::inState({Issued, Printed, Emptied, Counted})}));
    };
    return {overRange({"aPrint", "چاپ قبوض", "Ctrl+P"}, [this] { printRange(); }),
            overRange({"aPrint2", "چاپ رسید"}, acknowledge),
            attemptAction({"aTahvil", "رسيد مامور", {}, "document-print"}, [this] {
                if (showRange())
                    previewBoxHandOver(range());
            })};
}

Sql TGholakGhabzCreateForm::range() const
{
    return Sql("GholakGhabz.Year = ? AND GholakGhabz.Radif BETWEEN ? AND ?", rangeYear.number(), rangeStart.number(),
               rangeEnd.number());
}

bool TGholakGhabzCreateForm::showRange()
{
    if (rangeStart.isEmpty() || rangeEnd.isEmpty()) {
        (rangeStart.isEmpty() ? rangeStart : rangeEnd).focus();
        return false;
    }
    printed.load(boxReceipts::list(range()));
    return true;
}

void TGholakGhabzCreateForm::proposeRange(int year, Id first, int receipts)
{
    rangeYear.setValue(year);
    rangeStart.setValue(first);
    rangeEnd.setValue(first + receipts - 1);
    showRange();
}

void TGholakGhabzCreateForm::printRange()
{
    const auto reprint = [](const db::Row& receipt) {
        const bool again = receipt["GholakGhabzStateId"] != Issued && receipt.number("PrintNo") > 0;
        return again ? printedBefore(receipt) : QString();
    };
    if (confirmPrint(printed.shownRows(), reprint) && printBoxReceipts(range(), PrintTo::Preview)) {
        printed.reload();
        made.reload();
    }
}
