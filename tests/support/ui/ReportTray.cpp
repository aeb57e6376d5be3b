#include "support/ui/ReportTray.h"

#include <gtest/gtest.h>

void ReportTray::Printout::expectTexts(const QStringList& texts) const
{
    const QString printed = text();
    for (const QString& expected : texts)
        EXPECT_TRUE(printed.contains(expected)) << '"' << expected.toStdString() << "\" is not in\n"
                                                << printed.left(3000).toStdString();
}

ReportTray::Printout ReportTray::takeOne()
{
    if (printouts.size() != 1)
        throw std::logic_error("Expected one report, but there are " + std::to_string(printouts.size()));
    return take().front();
}

void ReportTray::preview(const report::Document& document, const report::PrintOptions& options)
{
    printouts.push_back({Previewed, document, options});
}

bool ReportTray::print(const report::Document& document, const report::PrintOptions& options)
{
    printouts.push_back({Printed, document, options});
    return true;
}

void ReportTray::design(const report::Report& report)
{
    printouts.push_back({Designed, report::Document(report), {}});
}
