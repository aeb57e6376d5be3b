#include "boxes/screens/receiptoperations/GholakGhabzOperation.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/screens/counting/ShomareshEdit.h"
#include "boxes/screens/receiptoperations/GholakGhabzFilters.h"
#include "boxes/screens/receipts/BoxReceiptActions.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "core/VRVar.h"
#include "db/Permissions.h"
#include "donors/screens/shared/DonorBatches.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TGholakGhabzOperationForm> registered("GholakGhabzOperationForm", Line::Boxes, Opens::AsPage);

GridColumns detailColumns()
{
    return boxReceiptColumns({"Radif", "GholakGhabzId", "TahvilGirandeh", "GholakNo", "GholakTypeName", "PersonId",
                              "GholakId", "Amount", "MamorTakhlieh", "GholakGhabzStateName", "GholakTakhliehTypeName",
                              "MonthTypeName", "Babat", "StreetName", "Difficulty", "DifficultyAmount", "TakhliehDate",
                              "ShomareshDate"});
}

GridColumns totalsColumns()
{
    return GridColumns{col::number("SumGhabz", "تعداد قبوض").sum(), col::number("Year", "سال")} +
           boxReceiptColumns({"MonthTypeName", "GholakTakhliehTypeName", "GholakGhabzStateName", "StreetName"},
                             {{"GholakGhabzStateName", "وضعیت قبض"}}) +
           GridColumns{col::joined("Mamor", "مامور تخليه", {"MamorName", "MamorFamily"}),
                       col::money("SumAmount", "جمع مبلغ").sum()};
}

GridColumns comparisonColumns()
{
    return boxReceiptColumns({"GholakTakhliehTypeName", "MonthTypeName"}) +
           GridColumns{col::money("SumGhabz", "تعداد کل").sum(), col::money("SumAmount", "جمع مبلغ").sum(),
                       col::money("Saraneh", "سرانه").sum(), col::money("SaranehMeyar", "سرانه در بازه معیار").sum(),
                       col::money("DarsadMeyar", "درصد تغییر نسبت به بازه معیار").sum()};
}

/// Only administrators may replace an amount here.
Batch counting(const ActionSpec& action)
{
    Batch batch = boxReceiptBatch(BoxReceiptCommand::Count, action);
    batch.prepare = {};
    batch.step = [](const db::Row& row) {
        const auto receipt = TGholakGhabz::listedWith(row.number("GholakGhabzId"), row.number("MamorId"));
        if (receipt.fAmount != 0 && CurrentGroupUserId != permissions::administrators)
            showError("مبلغ شمارش این قبض قبلا ثبت شده است");
        else if (countReceipt(receipt))
            return Outcome::Done;
        // Each skipped receipt has cost the user a dialog. Many failures bring the offer to stop.
        return Outcome::Failed;
    };
    return batch;
}

} // namespace

TGholakGhabzOperationForm::TGholakGhabzOperationForm()
    : OperationsPage({.caption = "عمليات قبوض تخلیه",
                      .grid = {.columns = detailColumns(), .key = "GholakGhabzId"},
                      .show = {"aSearch", "نمایش", "Ctrl+Enter"},
                      .back = "aReturn",
                      .selectAll = "aSelectAll",
                      .unselectAll = "aDeselectAll"}),
      totals(this, {.columns = totalsColumns(), .name = "Totals"}),
      comparison(this, {.columns = comparisonColumns(), .name = "Comparison"})
{
    boxReceipts::addMainFilters(filters);
    boxReceipts::addReferenceFilters(reference);
    addSearch({{"ش قلک", {"Gholak.GholakNo"}, Typed::Number},
               {"تحویل گیرنده", {"COALESCE(GholakGhabz.Name, '') || ' ' || COALESCE(GholakGhabz.Family, '')"}},
               {"بابت", {"GholakGhabz.Babat"}}});

    addView(
        {"نمایش کلی", totals, [this] {
             totals.load(
                 boxReceipts::totals(groupedWhere()).readingWhole("GholakGhabz|Gholak", boxReceipts::whyAnyReceipt));
         }});
    addView({"نمایش مقایسه ای",
             comparison,
             [this] { comparison.setRows(boxReceipts::comparison(groupedWhere(), referenceWhere())); },
             {comparison.needsRow(action({"aAmarPrint", "چاپ"}, [this] { printComparison(); }))},
             &reference,
             "بازه معیار"});

    Action& view = BoxReceiptActions(*this, grid).view({"aShow", "مشاهده قبض"});
    grid.onEnter(view);
    const DonorBatches ready(batches);
    layOut({view, changesMenu(), printsMenu(), ready.classificationMenu(), ready.excel(),
            ready.add(smsBatch({"Gholak", "GholakGhabz"}))});
}

Sql TGholakGhabzOperationForm::statement(const Sql& where) const
{
    return boxReceipts::list(where).readingWhole("GholakGhabz|Gholak", boxReceipts::whyAnyReceipt);
}

/// The box type and the donor's classification narrow only the list.
Sql TGholakGhabzOperationForm::groupedWhere(QStringList without) const
{
    return filters.whereWithout(without << "GholakType"
                                        << "DonorGroup"
                                        << "DonorTag");
}

/// The reference has its own period and dates. It keeps the main year and schedule unless it names others.
Sql TGholakGhabzOperationForm::referenceWhere()
{
    QStringList replaced{"Mounth", "InsertDate"};
    for (const QString name : {"Year", "GhabzType"}) {
        if (!reference["Meyar" + name].value().isNull())
            replaced << name;
    }
    return allOf({groupedWhere(replaced), reference.where()});
}

ui::Item TGholakGhabzOperationForm::changesMenu()
{
    using enum BoxReceiptCommand;
    return ui::Menu("انجام عملیات گروهی",
                    batches.addAll({
                        boxReceiptBatch(Empty, {"aTakhliehGholak", "ثبت تخلیه"}),
                        counting({"aShomaresh", "ثبت مبلغ شمارش"}),
                        boxReceiptBatch(EmptyLater, {"aPayFuture", "تخلیه در آینده"}),
                        boxReceiptBatch(Decline, {"aCancelPay", "انصراف"}),
                        boxReceiptBatch(Void, {"aDelGhabz", "ابطال قبض"}),
                        boxReceiptBatch(ChangeStreet, {"aChangeStreet", "تغییر خیابان"}),
                        boxReceiptBatch(Transfer, {"aTranseferGhabz", "انتقال قبض"}),
                        boxReceiptBatch(Return, {"aStateChange", "بازگشت به چاپ"}),
                    }),
                    "run-build");
}
