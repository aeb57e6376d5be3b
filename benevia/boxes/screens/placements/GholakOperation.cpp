#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakLib.h"
#include "boxes/records/Placements.h"
#include "boxes/screens/BoxLists.h"
#include "boxes/screens/placements/PlacementBatches.h"
#include "core/Text.h"
#include "donors/screens/shared/DonorBatches.h"
#include "donors/screens/shared/DonorFilters.h"
#include "frame/screens/dialogs/ReportOption.h"
#include "report/windows/GridList.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/OperationsPage.h"

namespace {

QString total(const db::Table& rows)
{
    return TLib::StringToPrice(placements::totalOf(rows));
}

GridColumns detailColumns()
{
    return boxColumns() + GridColumns{
                              col::number("PersonId", "ش دهشمند"),
                              col::text("TahvilGirandeh", "تحویل گیرنده"),
                              col::date("SabtDate", "تاریخ ایجاد"),
                              col::text("MamorSabt", "مامور ایجاد"),
                              col::text("StreetName", "نام خیابان"),
                              col::text("GholakTakhliehTypeName", "زمان تخلیه"),
                              col::text("MamorTakhlieh", "مامور تخلیه"),
                              col::money("SumAmount", "جمع ارزش").footer(total),
                              col::date("LastGhabz", "آخرین تخلیه"),
                              col::date("LastTakhliehPerson", "آخرین تاریخ مراجعه "),
                              col::flag("Hazf", "وضعیت", "غیرفعال", "فعال").named("HazfStr"),
                              col::date("HazfDate", "تاریخ حذف"),
                              col::text("MamorHazf", "مامور حذف"),
                              col::text("HazfTypeName", "دلیل حذف"),
                              col::number("Phone", "تلفن"),
                              col::number("Mobile", "موبایل"),
                              col::text("Address", "آدرس"),
                              col::text("Comment", "توضیحات"),
                          };
}

GridColumns summaryColumns()
{
    const auto state = [](const db::Row& row) {
        return row.as<GholakState>("GholakStateId") == GholakState::Placed ? "فعال" : "غيرفعال";
    };
    return {col::number("SumGholak", "تعداد قلک").sum(), col::text("GholakTypeName", "نوع قلک"),
            col::text("StreetName", "نام خیابان"),       col::text("StateStr", "وضعيت").from(state),
            col::money("MinAmount", "کمينه مبلغ"),       col::money("MaxAmount", "بيشينه مبلغ"),
            col::money("AvgAmount", "ميانگين مبلغ"),     col::money("SumAmount", "جمع مبلغ قلکها").sum()};
}

GridColumns comparisonColumns()
{
    return {col::text("GholakTypeName", "نوع قلک"),
            col::number("SumGholak", "تعداد قلک").sum(),
            col::money("SumAmount", "جمع مبلغ").sum(),
            col::money("Saraneh", "سرانه").sum(),
            col::money("SaranehMeyar", "سرانه در تاریخ معیار").sum(),
            col::decimal("DarsadMeyar", "درصد تغییر نسبت به معیار").sum()};
}

/// Work on many placements at once, and their figures.
class TGholakOperationForm : public OperationsPage {
public:
    TGholakOperationForm();

private:
    Sql statement(const Sql& where) const override
    {
        return placements::details(where).readingWhole(placements::anyPlacementReads, placements::whyAnyPlacement);
    }
    void addFilters();
    void addViews();
    void printComparison() const;

    Filters reference{this, {.tickBoxes = false, .suffix = "2"}};
    Grid summary{this, {.columns = summaryColumns(), .name = "Summary"}};
    Grid comparison{this, {.columns = comparisonColumns(), .name = "Comparison"}};
};

TGholakOperationForm::TGholakOperationForm()
    : OperationsPage({.caption = "عملیات تحویل گیرندگان",
                      .grid = {.columns = detailColumns(), .key = "GholakPersonId", .rowNumbers = true, .frozen = 2},
                      .tickBoxes = false,
                      .tickedCaption = "تعداد رکورد انتخاب شده : "})
{
    addFilters();
    addViews();

    Action& folder = rowAction(*this, grid, {"aGholakFolder", "پرونده قلک", {}, "document-open-folder"}, openBoxFolder);
    Action& request =
        action({"aGholakRequest", "درخواست قلک", {}, "list-add"}, [] { TLib::ShowDialog("GholakRequestEditForm"); });
    grid.onEnter(folder);

    const DonorBatches ready(batches);
    const auto addTotal = [this](report::Report& list) { list.set("TotalAmount", total(grid.tickedRows())); };
    const auto print = [&](const ActionSpec& action, const QString& file) -> Action& {
        return ready.print({.action = action,
                            .file = file,
                            .title = "لیست تحویل گیرندگان ",
                            .whenEmpty = NoRowSelectedText,
                            .complete = addTotal,
                            .cancelUnticks = true});
    };
    const QString full = "Gholak/Report_Tahvil_Operation_Full.fr3";
    const QString lite = "Gholak/Report_Tahvil_Operation_Lite.fr3";
    layOut(
        {ui::Menu("انجام عملیات گروهی", batches.addAll(placementBatches())), ready.classificationMenu(),
         ui::Menu("چاپ",
                  {print({"aPrintFull", "چاپ کامل"}, full), ready.designer({"aPrintFullEdit", "ویرایش چاپ کامل"}, full),
                   print({"aPrintLite", "چاپ مختصر"}, lite),
                   ready.designer({"aPrintLiteEdit", "ویرایش چاپ مختصر"}, lite)},
                  "document-print"),
         ready.excel(), ready.add(smsBatch({"Gholak", "GholakPerson"})), folder, request});
}

void TGholakOperationForm::addFilters()
{
    using namespace TGholakLib;
    filters.lookup("GholakType", "نوع قلک :", "Gholak.GholakTypeId", CreateGholakTypesList());
    filters.lookup("GholakState", "وضعيت قلک :", "Gholak.GholakStateId", CreateGholakStateList());
    filters.lookup("Hazf", "وضعيت تحویل :", "GholakPerson.Hazf", {{0, "فعال"}, {1, "غیرفعال"}});
    filters.lookup("TakhliehType", "زمان تخلیه :", "GholakPerson.GholakTakhliehTypeId", CreateTakhliehTypesList());
    filters.lookup("Street", "خيابان :", "GholakPerson.StreetId", CreateStreetsList());
    filters.lookup("MamorTakhlieh", "مامور تخلیه :", "Street.MamorTakhliehId", CreateMamorList());
    filters.lookup("MamorSabt", "مامور ایجاد :", "GholakPerson.MamorSabtId", CreateMamorList());
    addDonorGroupFilter(filters, "GholakPerson.PersonId");
    filters.range("GholakNo", "از شماره :", "Gholak.GholakNo", Typed::Number);
    filters.range("SabtDate", "تاريخ ایجاد از :", "GholakPerson.SabtDate", Typed::Date);

    filters.newPage();
    filters.range("HazfDate", "تاريخ حذف از :", "GholakPerson.HazfDate", Typed::Date);
    filters.lookup("HazfType", "دلیل حذف :", "GholakPerson.HazfTypeId", CreateHazfTypeList());
    filters.lookup("MamorHazf", "مامور حذف :", "GholakPerson.MamorHazfId", CreateMamorList());
    filters.range("LastGhabz", "آخرین زمان تخلیه :", placements::GetLastGholakGhabz, Typed::Date);
    filters.range("LastTakhlieh", "آخرین تاریخ مراجعه :", placements::GetLastTakhliehPerson, Typed::Date);
    filters.range("Amount", "میزان ارزش از :", placements::SumAmount, Typed::Money);
    addDonorTagFilter(filters, "GholakPerson.PersonId");

    addSearch({{"ش قلک", {"Gholak.GholakNo"}, Typed::Number}, {"تحویل گیرنده", {"GholakPerson.TahvilGirandeh"}}});
}

void TGholakOperationForm::addViews()
{
    addView({"نمایش کلی", summary, [this] {
                 summary.load(placements::summary(filters.whereWithout({"Amount"}))
                                  .readingWhole(placements::anyPlacementReads, placements::whyAnyPlacement));
             }});

    reference.range("SabtDate", "تاريخ ایجاد معیار :", "GholakPerson.SabtDate", Typed::Date);
    const auto compare = [this] {
        const Sql standard = allOf({filters.whereWithout({"Amount", "SabtDate"}), reference.where()});
        comparison.setRows(placements::comparison(filters.whereWithout({"Amount"}), standard));
    };
    Action& print =
        comparison.needsRow(action({"aPrintAmar", "چاپ", {}, "document-print"}, [this] { printComparison(); }));
    addView({"نمایش مقایسه ای", comparison, compare, {print}, &reference});
}

void TGholakOperationForm::printComparison() const
{
    const auto heading = TLib::ShowDialog<TReportOptionForm>({"گزارش مقایسه ای از تحویل گیرندگان قلک"});
    if (!heading)
        return;
    report::preview(report::gridList({.dataset = "Report_Amar"}, comparison, comparison.shownRows())
                        .title(heading->ReportTitle)
                        .footer(heading->ReportFooter));
}

const Screen<TGholakOperationForm> registered("GholakOperationForm", Line::Boxes, Opens::AsPage);

} // namespace
