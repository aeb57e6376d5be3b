#include "sms/screens/outbox/WaitingTab.h"

#include "core/Text.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsLines.h"
#include "sms/screens/SMSLineSelect.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

using Tprojehsms::LargestGroup;

namespace {

bool confirmLine(Id line)
{
    return confirm("تمامی پیامک های انتخابی با خط  " + QString::number(line) + " ارسال می شود " + "\nارسال شود؟",
                   VRMsgType::Information);
}

} // namespace

WaitingTab::WaitingTab(Form* form) : OutboxTab(form, smsqueue::Stage::Waiting, "Waiting") {}

ui::Item WaitingTab::content(const ui::Handler& afterSending)
{
    const auto report = [this, afterSending](const Batch::Counts&) {
        afterSending();
        inform("تعداد پیامک های ارسال شده : " + QString::number(std::exchange(sent, 0)));
    };
    return layOut(
        {
            addBatch({.action = {"aSendSingle", "تایید و ارسال تکی", {}, "mail-send"},
                      .prepare = [this] { return sendingSingly(); },
                      .after = report}),
            addBatch({.action = {"aSendGroup", "تایید و ارسال گروهی", {}, "mail-reply-all"},
                      .prepare = [this] { return sendingInGroups(); },
                      .after = report}),
            addBatch({.action = {"aDelete", "رد و حذف پیامک ها"},
                      .step = [](const db::Row& row) { return smsqueue::reject(row.number("SMSId")); },
                      .refused = "پیامک %1 دیگر در انتظار ارسال نیست.",
                      .done = "پیامک های انتخابی حذف شدند"}),
            form->action({"aDeleteRepeated", "حذف شماره های تکراری"}, [this] { removeRepeated(); }),
        },
        {form->action({"aSelectSome", "انتخاب دلخواه", {}, "edit-select"}, [this] { tickFirstRows(); })});
}

Batch::Step WaitingTab::sendingSingly()
{
    const auto chosen = TLib::ShowDialog<TSMSLineSelectForm>();
    if (!chosen || isGsmLine(chosen->SelectedSmsLine) || !confirmLine(chosen->SelectedSmsLine))
        return {};
    return [this, line = chosen->SelectedSmsLine](const db::Row& row) {
        sent += Tprojehsms::DirectSend(row.number("SMSId"), line) == SmsResult::Sent;
        return true;
    };
}

Batch::Step WaitingTab::sendingInGroups()
{
    const auto chosen = TLib::ShowDialog<TSMSLineSelectForm>();
    if (!chosen || !confirmLine(chosen->SelectedSmsLine))
        return {};
    return [this, line = chosen->SelectedSmsLine, group = std::vector<Id>(),
            left = grid.tickedCount()](const db::Row& row) mutable {
        group.push_back(row.number("SMSId"));
        if (--left == 0 || group.size() == LargestGroup)
            sent += Tprojehsms::SendGroupSMS(std::exchange(group, {}), line);
        return true;
    };
}

void WaitingTab::removeRepeated()
{
    if (grid.isEmpty())
        return;
    grid.sortBy("Mobile");
    const Outcome removed = smsqueue::rejectRepeated(grid.shownRows());
    grid.reload();
    if (removed)
        inform("شماره های تکراری با موفقیت حذف شدند");
}

void WaitingTab::tickFirstRows()
{
    const auto typed = ui::askText("تعداد ردیف های انتخابی را وارد نمایید", "تعداد فقط به عدد", "1000");
    if (!typed)
        return;
    const std::optional<qint64> count = parseNumber(*typed);
    if (!count || *count < 0)
        return showError("تعداد را فقط به عدد وارد کنید.");
    grid.untickAll();
    for (int line = 0; line < grid.size() && line < *count; ++line)
        grid.tickLine(line);
}
