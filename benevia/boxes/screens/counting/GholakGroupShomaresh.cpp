#include "boxes/screens/counting/GholakGroupShomaresh.h"

#include "boxes/screens/counting/ShomareshEdit.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "core/Prompts.h"
#include "ui/Screens.h"

namespace {

const Screen<TGholakGroupShomareshForm> registered("GholakGroupShomareshForm", Line::Boxes, Opens::AsPage, {1});

GridColumns columns()
{
    return boxReceiptColumns({"GholakId", "GholakNo"}) + GridColumns{col::number("Radif", "ردیف"),
                                                                     col::number("PersonId", "ش دهشمند"),
                                                                     col::text("GholakGhabzStateName", "وضعیت"),
                                                                     col::money("Eskenas", "اسکناس").sum(),
                                                                     col::money("Khorde", "خورده").sum(),
                                                                     col::money("Zayeat", "ضایعات").sum(),
                                                                     col::money("Amount", "مبلغ").sum(),
                                                                     col::text("Cmnt", "توضیحات")};
}

} // namespace

TGholakGroupShomareshForm::TGholakGroupShomareshForm(const Input& input)
    : CountingBatchPage("شمارش دسته قبض", input.GholakGroupShomareshId, columns())
{
    Action& counting = action({"aShomaresh", "ثبت شمارش - F1", "F1", "wallet-open", Tone::Main}, [this] { count(); });
    Action& finish = action({"aFinalize", "قطعی کردن و تغییر وضعیت قبوض به شمارش شده", {}, "dialog-ok-apply"},
                            [this] { postCounts(); });
    details.onEnter(counting);

    using namespace ui;
    setContent(Column{
        Group({}, heading()),
        Grow(details),
        Buttons{details.needsRow(counting), details.needsRow(finish), returnAction()},
    });
}

void TGholakGroupShomareshForm::count()
{
    const db::Row detail = details.current();
    const TGholakGhabz receipt(detail.number("GholakGhabzId"));
    if (!awaitsCount(receipt.fGholakGhabzStateId, detail.number("Amount")))
        return showError("دسته قطعی شده و قابل ویرایش نیست");

    const int next = std::min(details.currentLine() + 1, details.size() - 1);
    const Value nextDetail = details.shownRows()[next]["GholakGroupDetailsId"];
    const auto count = TLib::ShowDialog<TShomareshEditForm>({receipt.fGhabzId});
    if (count && CountingBatch::note(receipt.fGhabzId, *count)) {
        reload();
        details.locate(nextDetail);
    }
    details.setFocus();
}

void TGholakGroupShomareshForm::postCounts()
{
    std::vector<CountingBatch::Uncounted> refused;
    const Outcome outcome = batch.postCounts(shown(), refused);
    reload();
    if (!outcome)
        return;
    if (refused.empty())
        return inform(BatchDoneText);

    // Those that their state kept back in one line, and each that has a reason of its own in a line of its own.
    QStringList byState, lines;
    for (const auto& [receipt, why] : refused) {
        if (why.isEmpty())
            byState << QString::number(receipt);
        else
            lines << why;
    }
    lines.prepend(byState.isEmpty()
                      ? "دسته قطعی شد، اما:"
                      : "دسته قطعی شد، اما مبلغ این قبوض به دلیل وضعیت آنها ثبت نشد :\n" + byState.join("، "));
    warn(lines.join('\n'));
}
