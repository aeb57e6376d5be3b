#include "boxes/screens/counting/GholakGroupEdit.h"

#include "boxes/records/BoxReceipts.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "core/Prompts.h"
#include "report/windows/Output.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"

namespace {

const Screen<TGholakGroupEditForm> registered("GholakGroupEditForm", Line::Boxes, Opens::AsPage, {2});

constexpr const char* numberFilters[] = {"GholakNo", "Radif", "GhabzId", "PersonId"};

GridColumns receiptColumnsThen(const QStringList& more)
{
    const QStringList receipt{"GholakGhabzId", "GholakNo", "GholakId", "PersonId", "Radif", "GholakTypeName"};
    GridColumns columns = boxReceiptColumns(receipt + more, {{"MamorTakhlieh", "مامور"}});
    for (GridColumn& column : columns)
        column.footerKind = GridColumn::Footer::None;
    return columns;
}

} // namespace

TGholakGroupEditForm::TGholakGroupEditForm(const Input& input)
    : CountingBatchPage("ثبت و ویرایش دسته قبض", input.GholakGroupEditId,
                        receiptColumnsThen({"MamorTakhlieh", "TahvilGirandeh", "GholakGhabzStateName"})),
      found(this, {.columns = receiptColumnsThen({"TahvilGirandeh", "MamorTakhlieh", "Amount", "GholakGhabzStateName"}),
                   .name = "Found"})
{
    Action& takeOut = rowAction(*this, details, {"aDelete", "حذف از لیست"},
                                [this](const db::Row& detail) { batch.takeOut(detail.number("GholakGhabzId")); });
    Action& finish =
        action({"aFinalize", "قطعی کردن و تغییر وضعیت به تخلیه شده", {}, "dialog-ok-apply"}, [this] { handOut(); });
    Action& print = action({"aPrint", "چاپ"}, [this] { printTallySheet(); });
    details.onDelete(takeOut);

    using namespace ui;
    setContent(Column{
        Grow(Group({}, finder())),
        heading(),
        Grow(details),
        Buttons{takeOut, Stretch(), details.needsRow(finish), print, returnAction()},
    });
}

ui::Item TGholakGroupEditForm::finder()
{
    numbers.equal("GholakNo", "شماره قلک : ", "Gholak.GholakNo");
    numbers.equal("Radif", "ردیف قبض :", "GholakGhabz.Radif");
    auto& receipt = add<NumberField>("GhabzIdEdit", {}, {.width = 17, .stored = false});
    numbers.custom("GhabzId", "شماره قبض :", {&receipt},
                   [&receipt] { return boxReceipts::isReceipt(receipt.number()); });
    numbers.equal("PersonId", "شماره دهشمند :", "GholakGhabz.PersonId");
    Action& find = action({"aSearch", "جستجو", {}, "edit-find", Tone::Plain}, [this] { search(); });
    Action& adding = action({"aAdd", "اضافه به دسته", {}, "list-add", Tone::Main}, [this] { addFound(); });

    numbers.onEnter(find);
    for (const char* name : numberFilters)
        numbers[name].input().onKey("Down", [this] { found.setFocus(); });
    found.onEnter(action({.name = "aToAgent", .caption = "انتخاب مامور", .secured = false}, [this] { agent.focus(); }));
    action({.name = "aToSearch", .caption = "جستجوی دوباره", .keys = "Up", .secured = false},
           [this] { focusBoxNumber(); })
        .setScope(&found)
        .enabledWhen([this] { return found.currentLine() <= 0; });
    agent.onEnter([&adding] { adding.trigger(); }).onKey("Up", [this] { found.setFocus(); });

    using namespace ui;
    return Column{Row{Grow(numbers.panel()), find}, Grow(found), Row{agent, adding, Stretch()}};
}

void TGholakGroupEditForm::opened()
{
    if (batch.id() == 0)
        batch = CountingBatch::open();
    load(Qt::DescendingOrder);
}

void TGholakGroupEditForm::search()
{
    using enum GholakGhabzState;
    found.load(boxReceipts::list(allOf({numbers.where(), boxReceipts::inState({Issued, Printed})}))
                   .readingWhole("GholakGhabz", "the receipts to count are found by ranges of their numbers, years and "
                                                "periods, which no index serves together"));
    if (!found.isEmpty())
        return found.setFocus();
    // The next number that is typed or scanned replaces this one.
    for (Field* field : fields()) {
        if (field->holds(focusWidget()))
            field->focus();
    }
}

void TGholakGroupEditForm::addFound()
{
    if (found.isEmpty() || !FieldSet{&agent}.check())
        return showError("مامور انتخاب نشده است");
    if (!batch.add(found.currentKey(), agent.id()))
        return;
    load(Qt::DescendingOrder);
    found.clear();
    for (const char* name : numberFilters)
        numbers[name].input().clear();
    focusBoxNumber();
}

void TGholakGroupEditForm::handOut()
{
    const Outcome outcome = batch.handOut(shown().state);
    reload();
    found.reload();
    if (outcome)
        inform(BatchDoneText);
}

void TGholakGroupEditForm::printTallySheet() const
{
    if (batch.state() != CountingBatch::State::HandedOut)
        return showError("وضعیت دسته هنوز قطعی نشده است و قابل چاپ نیست");

    using enum report::Column::Kind;
    const auto byHand = [](const QString& title, double width) {
        return report::Column{"Blank", title, Number, false, width};
    };
    const report::List sheet{.title = "جزئیات قبض های دسته قبض",
                             .rowNumber = "",
                             .columns = {{"GholakGroupDetailsId", "ردیف دسته", Number},
                                         {"GholakNo", "ش قلک", Number},
                                         {"Radif", "ردیف قبض", Number},
                                         byHand("اسکناس", 30),
                                         byHand("خرده", 26),
                                         byHand("ضایعات", 26),
                                         byHand("توضیحات", 48)}};
    const db::Table rows =
        db::query(batch.details()).withColumn("Blank", [](const db::Row&) { return "...................."; });
    const QString which =
        "ش دسته : " + QString::number(batch.id()) + "     " + "تاریخ دسته : " + batch.header().text("Date");
    report::preview(report::Report::list(sheet, rows).condition(which));
}
