#include "oneoff/screens/receipt/CashEdit.h"

#include "core/ErrorLog.h"
#include "core/MessageCounter.h"
#include "core/NumberToString.h"
#include "core/SolarUtl.h"
#include "db/Attempt.h"
#include "frame/screens/CashHesabDetails.h"
#include "oneoff/screens/receipt/CashDetails.h"
#include "ui/Screens.h"

const Screen<TCashEditForm> registered("CashEditForm", Line::OneOff, Opens::AsDialog, {201});

TCashEditForm::TCashEditForm(const Input& input)
    : Form("ثبت و ویرایش قبض موردی "), CashEditNewMode(input.CashEditCashId == 0), receipt(input.CashEditCashId)
{
    donor.fillsName(giver).fills(phone).fills(mobile).fills(address).leadsTo(giver, &amount);
    number.onLeave([this] { refuseTakenNumber(); });
    kind.onChange([this] { followKind(); });
    amount.onChange([this] { spellAmount(); });
    goodsGroup.onChange([this] { goods.setChoices(cash::goodsOf(goodsGroup.id())); });
    for (ComboField* list : {&account, &goodsAccount})
        list->onLeave([this, list] { askAccountDetails(*list); });
    onClosed([this] { TCashDetailsForm::lastReceipt = result.value_or(0); });
    layOut();
}

void TCashEditForm::layOut()
{
    using namespace ui;
    moneyPanel = Group("نقدی", Column{amount, amountInWords, account, purpose, Stretch()}).widget();
    goodsPanel = Group("غیرنقدی", Column{goodsGroup, goods, Row{count, Grow(unit)}, goodsAccount, goodsValue}).widget();
    setDialogSize(860);
    setContent(Column{
        Group({}, Row{number, date, serial, Stretch()}),
        Group({}, Fields(2, {donor, giver, phone, mobile, Wide(address), kind})),
        Row{Grow(moneyPanel), Grow(goodsPanel)},
        Group({}, Fields(2, {Wide(comment), receiver, courier})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
    setFirstFocus(donor);
}

void TCashEditForm::opened()
{
    unit.setValue(cash::units().first());
    if (CashEditNewMode) {
        receipt.Add();
        receiver.selectFirst();
    } else {
        receipt.Modify();
        showDraft();
    }
    followKind();
}

void TCashEditForm::showDraft()
{
    FieldSet{&number, &date, &serial, &donor, &giver, &phone, &mobile, &address, &kind, &comment, &receiver, &courier}
        .load(receipt.stored());
    number.setEnabled(false);
    if (receipt.Price) {
        amount.setValue(receipt.Amount);
        spellAmount();
        purpose.setValue(receipt.Babat);
        account.setValue(receipt.stored()["HesabId"]);
        return;
    }
    goodsGroup.changeTo(db::find("Kala", "KalaId", receipt.KalaId)["KalaGroupId"]);
    goods.setValue(receipt.KalaId);
    count.setValue(receipt.Number);
    unit.setValue(cash::unitIn(receipt.Babat, receipt.Number, goods.text()));
    goodsAccount.setValue(receipt.stored()["HesabId"]);
    goodsValue.setValue(receipt.Amount);
}

void TCashEditForm::followKind()
{
    moneyPanel->setEnabled(isMoney());
    goodsPanel->setEnabled(!isMoney());
    for (Field* field : fields()) {
        if (!field->isEnabled())
            field->setFrame(Field::Frame::Plain);
    }
}

void TCashEditForm::spellAmount()
{
    amountInWords.setValue(amount.isEmpty() ? QString() : NumberToWords(amount.amount()).trimmed() + " ریال");
}

void TCashEditForm::refuseTakenNumber()
{
    if (!CashEditNewMode || !number.isTaken())
        return;
    showError("شماره وارد شده تکراری است");
    number.clear();
    number.focus();
}

void TCashEditForm::askAccountDetails(const ComboField& chosen)
{
    if (chosen.isEmpty() || !chosen.isEnabled() || !db::exists("HesabDetail", equals("HesabId", chosen.id())))
        return;
    if (const auto details = TLib::ShowDialog<TCashHesabDetailsForm>({chosen.id()}))
        comment.setValue(details->CashHesabDetailsText);
}

void TCashEditForm::save()
{
    if (!date.verify())
        return;
    if (!fields().check())
        return warn(EntryHasErrorsText);
    try {
        store();
    } catch (const Failure& error) {
        showError(QString(NotSavedHeading) + '\n' + TLib::ErrorRecorder(error, caption()));
    }
}

void TCashEditForm::store()
{
    if (CashEditNewMode) {
        const auto settled = number.settle();
        if (!settled)
            return;
        receipt.GhabzNo = *settled;
        receipt.Year = solarYearOf(date.text());
    }
    fillReceipt();
    if (saveWithGeneralMessage("اشکال در ثبت اطلاعات", [this] { return cash::saveDraft(receipt); })) {
        result = receipt.CashId();
        accept();
    }
}

void TCashEditForm::fillReceipt()
{
    receipt.PersonId = donor.id();
    receipt.Ehdakonandeh = giver.text();
    receipt.Tell = phone.value().text();
    receipt.Mobile = mobile.value().text();
    receipt.Address = address.value().text();
    receipt.Date = date.text();
    receipt.Cmnt = comment.text();
    receipt.GirandehId = receiver.id();
    receipt.Peyk = courier.isChecked();
    receipt.Price = isMoney();
    if (receipt.Price) {
        receipt.Amount = amount.amount();
        receipt.Babat = purpose.text();
        receipt.HesabId = account.id();
        receipt.Number = 0;
    } else {
        receipt.Amount = goodsValue.amount();
        receipt.Babat = cash::goodsPurpose(count.number(), unit.text().trimmed(), goods.text());
        receipt.HesabId = goodsAccount.id();
        receipt.KalaId = goods.id();
        receipt.Number = count.number();
    }
}
