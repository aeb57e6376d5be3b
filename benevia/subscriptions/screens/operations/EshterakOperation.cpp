#include "donors/screens/shared/DonorBatches.h"
#include "frame/screens/dialogs/ReportOption.h"
#include "report/windows/Output.h"
#include "subscriptions/records/EshterakLib.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/EshterakColumns.h"
#include "subscriptions/screens/EshterakFilters.h"
#include "subscriptions/screens/folder/Eshterak.h"
#include "subscriptions/screens/operations/EshterakBatches.h"
#include "subscriptions/screens/operations/EshterakSummaries.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/OperationsPage.h"

/// Finds subscriptions, changes the ticked ones, and adds them up by street and by collector.
class TEshterakOperationForm : public OperationsPage {
public:
    TEshterakOperationForm();

private:
    Sql statement(const Sql& where) const override
    {
        return subscriptions::list(where).readingWhole("Eshterak|Person", subscriptions::whyAnySubscription);
    }
    View summaryView(const QString& caption, const SubscriptionSummary& summary, const QString& printAction,
                     std::function<db::Table(const Sql& where)> rows);

    Filters yardstick{this, {.suffix = "2"}};
};

const Screen<TEshterakOperationForm> registered("EshterakOperationForm", Line::Subscriptions, Opens::AsPage);

namespace {

GridSpec detailGrid()
{
    return {.columns = subscriptionColumns(
                {"EshterakId", "PersonId",   "Amount",    "Name",       "Family",        "FatherName",  "EhdaKonandeh",
                 "Phone",      "Mobile",     "SabtDate",  "StreetName", "GhabzTypeName", "Shenaseh",    "Address",
                 "mamorsabt",  "mamorvosol", "mamorhazf", "HazfStr",    "HazfDate",      "StreetRadif", "Comment"}),
            .rowNumbers = true,
            .frozen = 4};
}

ui::Item printMenu(const DonorBatches& ready)
{
    const QString full = "Eshterak/Report_Eshterak_Operation_Full.fr3";
    const QString lite = "Eshterak/Report_Eshterak_Operation_Lite.fr3";
    const QString envelope = "Eshterak/Report_Eshterak_Pakat.fr3";
    const QString title = "ليست مشتركين ";
    const QStringList datasets{"frxDBDataset1", "frxDBDataset2", "frxDBDataset3"};
    return ui::Menu("چاپ",
                    {ready.print({{"APrintList", "چاپ کامل"}, full, title, datasets}),
                     ready.print({{"APrintListLite", "چاپ مختصر"}, lite, title, datasets}),
                     ready.print({{"ANamehPrint", "چاپ پاكت نامه"}, envelope, {}, datasets}), ui::Separator(),
                     ready.designer({"APrintListEdit", "ویراش چاپ کامل"}, full),
                     ready.designer({"AprintListLiteEdit", "ویرایش چاپ مختصر"}, lite),
                     ready.designer({"aNamehPrintEdit", "ویرایش چاپ پاکت نامه"}, envelope)},
                    "document-print");
}

} // namespace

TEshterakOperationForm::TEshterakOperationForm() : OperationsPage({.caption = "عمليات مشتركين", .grid = detailGrid()})
{
    addSubscriptionFilters(filters);
    addSubscriptionYardstick(yardstick);
    addSearch({{"ش اشتراک", {"Eshterak.EshterakId"}, Typed::Number}, {"اهداکننده", {"Eshterak.EhdaKonandeh"}}});
    fields().find("EshterakStateCheck")->onChange([this] {
        if (filters["EshterakState"].isTicked())
            subscriptions::normaliseReActiveDates();
    });

    View compared = summaryView("نمایش مقایسه ای", summaryCompared(), "aPrintAmar", [this](const Sql& where) {
        return subscriptions::comparison(where, yardstick.where());
    });
    compared.ownFilters = &yardstick;
    compared.filtersTitle = "معیار مقایسه B";
    addView(summaryView("نمایش کلی", summaryByStreet(), "AprintKoli", subscriptions::totalsByStreet));
    addView(compared);
    addView(summaryView("خلاصه وضعیت مامور", summaryByCollector(), "aPrintMamor", subscriptions::totalsByCollector));

    // The prints and the export take their rows from the list, so it must follow what the folder changed.
    Action& show = rowAction(*this, grid, {"AShow", "مشاهده پرونده مشترك", {}, "document-open-folder"},
                             [](const db::Row& row) { TLib::ShowDialog<TEshterakForm>({row.number("EshterakId")}); });
    grid.onEnter(show);

    const DonorBatches ready(batches);
    layOut({show, ui::Menu("انجام عملیات گروهی", batches.addAll(subscriptionBatches()), "run-build"),
            ready.classificationMenu({.addsSilently = true}), printMenu(ready),
            ready.add(smsBatch({"Eshterak", "Eshterak"})), ready.excel()});
}

OperationsPage::View TEshterakOperationForm::summaryView(const QString& caption, const SubscriptionSummary& summary,
                                                         const QString& printAction,
                                                         std::function<db::Table(const Sql&)> rows)
{
    Grid& totals = *new Grid(this, {.columns = summary.columns, .name = printAction + "Grid"});
    Action& print = action({printAction, "چاپ"}, [&totals, list = summary.print] {
        if (const auto heading = TLib::ShowDialog<TReportOptionForm>({list.title})) {
            auto paper = report::Report::list(list, totals.inWords(totals.shownRows()));
            report::preview(paper.title(heading->ReportTitle).footer(heading->ReportFooter));
        }
    });
    return {
        caption, totals, [this, &totals, rows] { totals.setRows(rows(filters.where())); }, {totals.needsRow(print)}};
}
