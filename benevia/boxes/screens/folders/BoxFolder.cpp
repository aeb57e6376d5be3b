#include "boxes/screens/folders/BoxFolder.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/records/GholakLib.h"
#include "boxes/records/Placements.h"
#include "boxes/screens/pickers/GholakDalilHazf.h"
#include "boxes/screens/placements/GholakPerson.h"
#include "boxes/screens/receipts/BoxReceiptActions.h"
#include "report/Report.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

using namespace ui;

namespace {

constexpr Id anyState = -1;

RowColours placementColours(const db::Row& placement)
{
    // In the text too, since the current row has a background of its own.
    return placement.flag("Hazf") ? RowColours{theme::red, theme::redTint} : RowColours{theme::green, theme::greenTint};
}

} // namespace

BoxFolder::BoxFolder(Of of, const FolderSpec& spec, const GridColumns& placementColumns,
                     const GridColumns& receiptColumns)
    : FolderForm(spec), of(of), subjectColumn(of == Of::Box ? "GholakId" : "PersonId"),
      placementList(
          this,
          {.columns = placementColumns, .key = "GholakPersonId", .colours = placementColours, .name = "Placements"}),
      receiptList(this, {.columns = receiptColumns, .key = "GholakGhabzId", .name = "Receipts"}),
      receiptState(this, "GhabzStatusCombo",
                   "وضعیت قبض :", {{{anyState, "همه قبوض"}}, TGholakLib::CreateGholakGhabzStateList()}, {.width = 20})
{
    receiptState.setClearable(false).selectFirst();
    receiptState.onChange([this] { loadReceipts(); });
    number.onEnter([this] {
        reload();
        number.focus();
    });
    for (Grid* list : {&placementList, &receiptList}) {
        number.onKey("Down", [list] {
            if (list->isVisible())
                list->setFocus();
        });
        action({.name = "aUpFrom" + list->objectName(), .caption = spec.numberCaption, .keys = "Up", .secured = false},
               [this] { number.focus(); })
            .setScope(list)
            .enabledWhen([list] { return list->currentLine() <= 0; });
    }
    setDialogSize(1300, 620);
}

Tabs::Tab BoxFolder::placementsTab(const QString& caption, const QString& editKeys, const Items& moreTools)
{
    Action& edit =
        placementAction({"aGholakPerson", "ویرایش اطلاعات", editKeys, "document-edit"}, [](const db::Row& row) {
            TLib::ShowDialog<TGholakPersonForm>({row.number("GholakPersonId")});
        });
    placementList.onEnter(edit);
    Items tools{placementAction({"AHazf", "تغییر وضعیت (Ctrl+Del)", "Ctrl+Del", "view-refresh"},
                                [this](const db::Row& row) { switchPlacement(row); }),
                edit};
    tools.insert(tools.end(), moreTools.begin(), moreTools.end());

    const auto load = [this] {
        placementList.load(Sql("SELECT * FROM (?) Placements ORDER BY SabtDate DESC NULLS LAST, GholakPersonId DESC",
                               placements::details(equals("GholakPerson." + subjectColumn, subjectId()))));
    };
    const Text legend("قرمز: تحویل گیرنده حذفی      سبز: تحویل گیرنده فعال", TextRole::Caption);
    return {caption, Column{Toolbar(tools), Grow(placementList), legend}, load};
}

Action& BoxFolder::placementAction(const ActionSpec& spec, std::function<void(const db::Row&)> work)
{
    return placementList.needsRow(action(spec, [this, work] {
        const db::Row placement = placementList.current();
        work(placement);
        reload();
        placementList.locate(placement["GholakPersonId"]);
    }));
}

void BoxFolder::switchPlacement(const db::Row& row)
{
    auto placement = TGholakPerson::byKey(row.number("GholakPersonId"));
    if (row.flag("Hazf"))
        placement.reactivate();
    else
        askAndRemove(placement, row.number("MamorId"));
    number.focus();
}

Tabs::Tab BoxFolder::receiptsTab(const QString& caption)
{
    Action& view = BoxReceiptActions(*this, receiptList).view({"AShowGhabz", "مشاهده قبض"});
    receiptList.onEnter(view);
    Action& printList = action({"APrintGhabzList", "چاپ ليست قبوض"}, [this] { printReceiptList(); });
    return {caption,
            Column{Toolbar{view, receiptMenu(), receiptList.needsRow(printList)}, Grow(receiptList),
                   Row{receiptState, Stretch()}},
            [this] { loadReceipts(); }};
}

Item BoxFolder::receiptMenu()
{
    using enum BoxReceiptCommand;
    // The header too, since a count can retire the box.
    const BoxReceiptActions receipt(*this, receiptList, [this] {
        readRecord();
        receiptList.reload();
    });
    Items entries{
        receipt.print({"APrintGhabz", "چاپ قبض"}, BoxReceiptActions::Prints::AlsoCounted),
        receipt.change(Transfer, {"ATransferGhabz", "انتقال قبض"}),
        receipt.change(Empty, {"aTakhliehGholak", "ثبت تخلیه"}),
        receipt.change(Count, {"aShomaresh", "ثبت مبلغ شمارش"}),
        receipt.change(EmptyLater, {"APayFuture", "تخلیه در آینده"}),
    };
    Action& makeVoid = receipt.change(Void, {"ADelGhabz", "ابطال قبض"});
    Action& decline = receipt.change(Decline, {"aCancelPay", "انصراف"});
    if (of == Of::Box) {
        entries.insert(entries.end(), {makeVoid, decline});
    } else {
        entries.insert(entries.begin(), receipt.acknowledge({"aResidPrint", "چاپ رسید"}));
        entries.insert(entries.end(), {decline, makeVoid});
    }
    entries.emplace_back(receipt.change(Return, {"AUndo", "بازگشت به چاپ"}));
    return Menu("انجام عملیات", entries, "system-run");
}

void BoxFolder::loadReceipts()
{
    const Id state = receiptState.id();
    receiptList.load(
        boxReceipts::list(allOf({equals("GholakGhabz." + subjectColumn, subjectId()),
                                 state == anyState ? Sql() : equals("GholakGhabz.GholakGhabzStateId", state)}),
                          "GholakGhabz.Date DESC NULLS LAST, GholakGhabzId DESC"));
}

void BoxFolder::printReceiptList() const
{
    using enum report::Column::Kind;
    const report::List layout{.dataset = "frxDBDataset2",
                              .rowNumber = {},
                              .columns = {{"GholakGhabzId", "ش قبض", Number},
                                          {"MonthTypeName", "ماه"},
                                          {"Date", "تاريخ ايجاد", Date},
                                          {"MamorTakhlieh", "مامور تخلیه"},
                                          {"GholakTakhliehTypeName", "نوع تخلیه"},
                                          {"Amount", "مبلغ", Money, true},
                                          {"StreetName", "خيابان"},
                                          {"GholakGhabzStateName", "وضعيت"}},
                              .lines = {{"بابت : [Babat]", "شرح : [Cmnt]"}},
                              .sumLabel = "جمع كل :",
                              .pageNumber = "صفحه [Page#]"};
    const db::Row receipt = receiptList.current();
    const QString which = receiptState.id() == anyState ? receiptState.text() : QString("قبوض " + receiptState.text());
    report::preview(report::Report::list(layout, receiptList.shownRows())
                        .title(QString("%1 مربوط به قلک %2 %3 %4 در سال %5")
                                   .arg(which, receipt.text("GholakId"), receipt.text("Name"), receipt.text("Family"),
                                        receipt.text("Year"))));
}
