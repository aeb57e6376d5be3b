#include "boxes/screens/requests/RequestPrints.h"

#include "boxes/records/Requests.h"
#include "boxes/screens/pickers/GholakPickers.h"
#include "core/Text.h"
#include "core/VRVar.h"
#include "report/Report.h"
#include "report/windows/Output.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

using report::Report;

namespace {

constexpr int dateLength = 10;

std::optional<QString> askDate(const QString& prompt)
{
    const auto typed = ui::askText("تاریخ گزارش", prompt, TodaySolarDate);
    return typed ? std::optional(latinDigits(*typed)) : std::nullopt;
}

} // namespace

void previewRequestForm(const db::Row& request)
{
    const db::Table alone = request.table().pick({request.index()});
    if (requests::kindOf(request) == requests::Kind::NewBox)
        report::preview(Report::file(NewBoxFormFile).data("frxDBDataset1", alone));
    else
        report::preview(Report::file(EmptyingFormFile).data("frxDBDataset2", alone));
}

void previewGroupForm(const db::Table& group)
{
    report::preview(Report::file(GroupFormFile).data("frxDBDataset5", group));
}

void previewBoxLabels(const db::Table& rows)
{
    report::preview(Report::file(BoxLabelFile).data("frxDBDataset4", rows));
}

void previewRequestList(const db::Table& rows)
{
    using enum report::Column::Kind;
    report::preview(Report::list({.title = "لیست قلک های درخواست شده",
                                  .dataset = "frxDBDataset2",
                                  .columns = {{"GholakRequestId", "شماره", Number},
                                              {"PersonId", "ش دهشمند", Number},
                                              {"TahvilGirandeh", "تحویل گیرنده"},
                                              {"GholakNo", "ش قلک", Number},
                                              {"GholakTypeName", "نوع قلک"},
                                              {"Comment", "توضیحات"}}},
                                 rows));
}

void previewAgentReport()
{
    const auto agent = TLib::ShowDialog<TGholakMamorSelectForm>();
    const auto from = agent ? askDate("از تاریخ:") : std::nullopt;
    const auto to = from ? askDate("تا تاریخ:") : std::nullopt;
    if (!to)
        return;
    if (from->size() != dateLength || to->size() != dateLength)
        return showError("تاریخ ها را بدرستی وارد کنید");
    report::preview(Report::file(AgentReportFile)
                        .data("frxDBDataset6", db::query(requests::agentReport(*agent, *from, *to)))
                        .set("StartDate", *from)
                        .set("EndDate", *to));
}
