#include "report/windows/Output.h"

#include "report/windows/Preview.h"
#include "report/windows/Printing.h"
#include "report/windows/designer/Designer.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"

namespace report {
namespace {

Outlet* installed = nullptr;

Document prepare(const Report& report)
{
    constexpr int manyRows = 2000;
    std::optional<TPleasewaitForm> wait;
    if (const db::Table* rows = report.dataset({}); rows && rows->size() > manyRows)
        wait.emplace();
    return Document(report, [&](int done, int total) {
        if (wait)
            wait->setProgress(done, total);
    });
}

} // namespace

void preview(const Report& report, const PrintOptions& options)
{
    Outlet::current().preview(prepare(report), options);
}

bool print(const Report& report, const PrintOptions& options)
{
    return Outlet::current().print(prepare(report), options);
}

void design(const QString& file)
{
    design(Report::file(file));
}

void design(const Report& report)
{
    Outlet::current().design(report);
}

Outlet& Outlet::current()
{
    static Outlet real;
    return installed ? *installed : real;
}

Outlet* Outlet::install(Outlet* outlet)
{
    return std::exchange(installed, outlet);
}

void Outlet::preview(const Document& document, const PrintOptions& options)
{
    TLib::ShowDialog(PreviewForm(document, options));
}

bool Outlet::print(const Document& document, const PrintOptions& options)
{
    return sendToPrinter(document, options);
}

void Outlet::design(const Report& report)
{
    TLib::ShowDialog(DesignerForm(report));
}

} // namespace report
