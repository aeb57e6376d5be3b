#include "donors/screens/account/AccountTabs.h"

#include "core/Prompts.h"
#include "donors/records/Account.h"
#include "donors/screens/account/AccountColumns.h"
#include "donors/screens/account/AccountPrints.h"
#include "donors/screens/account/CreditPayment.h"
#include "donors/screens/entry/PersonAccPay.h"
#include "receipts/records/Credit.h"
#include "report/windows/ExcelExport.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

using account::ReceiptFilter;

namespace {

const FieldOptions unstored{.stored = false};

} // namespace

AccountTabs::AccountTabs(Form* form)
    : form(form), sides(form, "AccountTabs"),
      state(form, "GhabzStateCombo", "وضعیت :",
            {{ReceiptFilter::All, "همه"}, {ReceiptFilter::Collected, "وصول شده"}, {ReceiptFilter::Open, "وصول نشده"}},
            {.width = 14, .stored = false}),
      from(form, "StartDateEdit", "از تاریخ :", unstored), to(form, "EndDateEdit", "تا تاریخ :", unstored),
      receipts(form, {.columns = accountReceiptColumns(), .key = "RowKey", .name = "ReceiptGrid"}),
      payments(form, {.columns = paymentColumns(), .name = "PaymentGrid"}),
      movements(form, {.columns = creditColumns(), .name = "CreditGrid"}),
      billed(form, "SumBedEdit", "مجموع بدهکاری :", unstored), paid(form, "SumBesEdit", "مجموع بستانکاری :", unstored),
      owed(form, "SumMandehEdit", "مانده بدهی :", unstored)
{
    state.setClearable(false).selectFirst();
}

ui::Item AccountTabs::account()
{
    sides.add({{"قبض ها (بدهکاری)", receiptList()}, {"پرداخت ها (بستانکاری)", ui::Grow(payments)}});
    return ui::Grow(ui::Column{ui::Grow(sides), ui::Group({}, ui::Fields(3, {billed, paid, owed}))});
}

ui::Item AccountTabs::receiptList()
{
    Action& filter = form->action({"aGhabzFilter", "نمایش"}, [this] {
        if (FieldSet{&from, &to}.check())
            loadReceipts();
    });
    Action& print =
        form->action({"aPrintGhabz", "چاپ لیست قبوض"}, [this] { printAccountReceipts(donor, receipts.shownRows()); });
    Action& excel = form->action({"aExportExcel", "انتقال داده ها به اکسل"}, [this] {
        report::exportToExcel(receipts.shownRows().withColumn("RowKey", [](const db::Row&) { return Value(); }));
    });

    using namespace ui;
    return Grow(Column{
        Row{state, from, to, filter},
        Toolbar{
            receiptAction({"aVosoolGhabz", "اعلام وصولی قبوض از حساب اعتباری", {}, "dialog-ok-apply"}, payFromCredit),
            receiptAction({"aUndoVosoolGhabz", "برگشت از وصولی قبض از حساب اعتباری"}, undoPayment), Separator(),
            receipts.needsRow(print), receipts.needsRow(excel)},
        Grow(receipts),
    });
}

Action& AccountTabs::receiptAction(const ActionSpec& spec, Outcome (*work)(AccType, Id))
{
    return receipts.needsRow(form->action(spec, [this, work] {
        const db::Row receipt = receipts.current();
        work(receipt.as<AccType>("AccTypeId"), receipt.number("GhabzID"));
        reload();
    }));
}

ui::Item AccountTabs::credit()
{
    Action& add = form->action({"aNewPay", "ثبت پرداخت علی الحساب"}, [this] { payIn(); });
    Action& remove = form->action({"aDeletePay", "حذف پرداخت علی الحساب"}, [this] { deletePayIn(); });
    Action& print = form->action({"APrintAcc", "چاپ حساب اعتباری"}, [this] {
        printCredit(donor, movements.shownRows(), movements.current().text("Year"));
    });
    for (Action* action : {&add, &print})
        action->enabledWhen([this] { return bool(donor); });
    movements.onInsert(add).onDelete(remove);
    return ui::Grow(
        ui::Column{ui::Toolbar{add, movements.needsRow(remove), ui::Separator(), print}, ui::Grow(movements)});
}

void AccountTabs::load(const db::Row& shown)
{
    donor = shown;
    // Should a read fail, no action may go on with the rows of the donor before.
    receipts.clear();
    movements.clear();
    payments.load(account::payments(donorId()));
    loadReceipts();
    movements.load(account::creditMovements(donorId()));
    showSums();
}

void AccountTabs::loadReceipts()
{
    receipts.load(account::receipts(donorId(), {ReceiptFilter::State(state.id()), from.text(), to.text()}));
}

void AccountTabs::reload()
{
    for (Grid* grid : {&receipts, &payments, &movements})
        grid->reload();
    showSums();
}

void AccountTabs::showSums()
{
    billed.setValue(account::billed(donorId()));
    paid.setValue(account::paid(donorId()));
    const Rials rest = billed.value().number() - paid.value().number();
    owed.setValue(rest);
    owed.setColour(rest > 0 ? theme::red : theme::green);
}

void AccountTabs::payIn()
{
    const auto money = TLib::ShowDialog<TPersonAccPayForm>();
    if (!money || money->PersonAccPayDate.isEmpty() || money->PersonAccPayAmount == 0 || money->PersonAccPayTypeId == 0)
        return showError("پرداخت علی الحساب ثبت نشد");
    if (credit::payIn(donorId(), money->PersonAccPayAmount, money->PersonAccPayDate, money->PersonAccPayTypeId)) {
        reload();
        inform("پرداخت علی الحساب ثبت شد");
    }
}

void AccountTabs::deletePayIn()
{
    const db::Row movement = movements.current();
    if (movement.as<AccType>("AccTypeId") != AccType::OnAccount)
        return showError(credit::onlyPayInsText);
    if (confirm("از حذف پرداخت اطمینان دارید؟")) {
        credit::removePayIn(movement.number("EtebaryId"));
        reload();
    }
}
