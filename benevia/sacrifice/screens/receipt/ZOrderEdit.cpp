#include "sacrifice/screens/receipt/ZOrderEdit.h"

#include "core/MessageCounter.h"
#include "donors/records/Donors.h"
#include "sacrifice/records/ZebhOrders.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"

#include <QApplication>

const Screen<TZOrderEditForm> registered("ZOrderEditForm", Line::Sacrifice, Opens::AsDialog, {201});

TZOrderEditForm::TZOrderEditForm(const Input& input)
    : Form("ثبت و ویرایش ذبح"), ZOrderEditNewMode(input.ZOrderEditGhabzId == 0), receipt(input.ZOrderEditGhabzId),
      order(receipt.order())
{
    donor.fillsName(donorName).fills(phone.labelled()).fills(mobile, "Mobile").fills(address.labelled());
    donor.leadsTo(phone, &request.purpose);
    findAction("aNewDonor")->setCaption("افزودن دهشمند");
    findAction("aDonorAcc")->setCaption("مشاهده حساب دهشمند");
    isRequest.onChange([this] { chooseKind(!isRequest.isChecked()); });
    isMeat.onChange([this] { chooseKind(isMeat.isChecked()); });

    const auto showAmount = [this] { total.setValue(amount()); };
    request.onAmountChange(showAmount);
    meat.onAmountChange(showAmount);
    const auto watch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* entered) {
        if (entered == number.editor())
            ui::guarded([this] { request.completePrice(); });
    });
    onClosed([watch] { disconnect(watch); });
    layOut();
}

void TZOrderEditForm::layOut()
{
    using namespace ui;
    total.setColour(theme::accent);
    setDialogSize(960);
    setContent(Column{
        Group({}, Fields(2, {donor, donorName, phone, mobile, Wide(address), date, number})),
        Row{Grow(Group({}, Column{isRequest, request.item()}), 2), Grow(Group({}, Column{isMeat, Grow(meat.item())}))},
        Group({}, Column{Row{Grow(comment), courier},
                         Fields(3, {request.onSite.feeLabel, request.urgent.feeLabel, total})}),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TZOrderEditForm::opened()
{
    chooseKind(order.IsLive());
    order.Add(); // also for a draft that lacks its line
    if (ZOrderEditNewMode) {
        receipt.Add();
        request.offerOnlyOpenOptions();
    } else {
        receipt.Modify();
        order.Modify();
        showDraft();
    }
}

bool TZOrderEditForm::mayClose()
{
    return result || !ZOrderEditNewMode || confirm("از ثبت این سفارش انصراف میدهید؟");
}

void TZOrderEditForm::showDraft()
{
    FieldSet{&donor, &phone, &mobile, &address, &date, &number, &comment, &courier}.load(receipt.stored());
    donorName.setValue(donors::titledName(donor.donor()));
    number.setEnabled(false);
    if (order.IsLive())
        meat.show(order, receipt.Amount);
    else if (order.exists())
        request.show(order);
}

void TZOrderEditForm::chooseKind(bool handsOverMeat)
{
    isMeat.setValue(handsOverMeat);
    isRequest.setValue(!handsOverMeat);
    meat.setActive(handsOverMeat, request.animals());
    request.setActive(!handsOverMeat);
}

void TZOrderEditForm::save()
{
    if (ZOrderEditNewMode) {
        const auto settled = number.settle();
        if (!settled)
            return;
        receipt.GhabzNo = *settled;
    }
    if (!date.verify() || !request.verify())
        return;
    if (!fields().check())
        return showError(EntryHasErrorsText);

    fillRecords();
    const auto store = [this] { return zebh::saveOfficeOrder(receipt, order); };
    if (!(ZOrderEditNewMode ? saveWithGeneralMessage("خطا در هنگام ایجاد قبض برای این سفارش", store) : store()))
        return;
    result = receipt.id();
    if (!ZOrderEditNewMode)
        inform("اطلاعات با موفقیت ویرایش شد");
    accept();
}

void TZOrderEditForm::fillRecords()
{
    receipt.PersonId = donor.id();
    receipt.Tell = phone.value().text();
    receipt.Mobile = mobile.text();
    receipt.Address = address.value().text();
    receipt.Date = date.text();
    receipt.Cmnt = comment.text();
    receipt.Peyk = courier.isChecked();
    receipt.Amount = amount();
    if (isMeat.isChecked())
        meat.fill(order);
    else
        request.fill(order);
}
