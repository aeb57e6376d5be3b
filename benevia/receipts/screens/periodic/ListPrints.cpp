#include "receipts/screens/periodic/ListPrints.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "frame/screens/dialogs/ReportOption.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"
#include "ui/patterns/Filters.h"

std::optional<report::Report> countedPaper(const QString& file, const QString& dataset,
                                           const std::function<std::optional<db::Table>()>& count)
{
    report::Report paper = report::Report::file(file);
    const std::optional<db::Table> receipts = [&] {
        const ui::PaintingThrough painting;
        return count();
    }();
    if (!receipts)
        return {};
    if (receipts->isEmpty()) {
        showError(NotPrintableText);
        return {};
    }
    return paper.data(dataset, *receipts);
}

bool previewUnder(const QString& proposedTitle, const QString& proposedFooter, report::Report report)
{
    const auto heading = TLib::ShowDialog<TReportOptionForm>({proposedTitle, proposedFooter});
    if (heading)
        report::preview(report.title(heading->ReportTitle).footer(heading->ReportFooter));
    return heading.has_value();
}

void previewHandOver(const QString& file, const QString& title, const db::Table& sums)
{
    if (sums.isEmpty())
        return warn(NothingToHandOverText);
    report::preview(report::Report::file(file)
                        .data("TahvilDBDataset", sums)
                        .title(title)
                        .set("CompanyNameText", OrganizationName)
                        .set("DateMemo", TodaySolarDate));
}

QString conditionLine(Filters& filters, const QString& agentCaption)
{
    const std::pair<QString, QString> named[] = {{"Street", " * خيابان : "},
                                                 {"GhabzState", " * وضعيت : "},
                                                 {"GhabzType", " * نوع قبض : "},
                                                 {"Mamor", agentCaption}};
    QString line;
    for (const auto& [name, caption] : named) {
        if (!filters[name].value().isNull())
            line += caption + filters[name].input().text();
    }
    return line;
}
