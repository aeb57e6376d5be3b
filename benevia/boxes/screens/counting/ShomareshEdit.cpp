#include "boxes/screens/counting/ShomareshEdit.h"

#include "core/MessageCounter.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "ui/Screens.h"

const Screen<TShomareshEditForm> registered("ShomareshEditForm", Line::Boxes, Opens::AsDialog, {1405'09'00000111'0});

TShomareshEditForm::TShomareshEditForm(const Input& input) : Form("ثبت شمارش قلک"), receipt(input.ShomareshEditGhabzId)
{
    for (MoneyField* part : {&notes, &coins, &damaged}) {
        part->setValue(0);
        part->onChange([this] { addUp(); });
    }
    addUp();
    date.setValue(TodaySolarDate);
    setFirstFocus(notes);

    using namespace ui;
    setContent(Column{
        Group({}, Row{serial, Stretch(), number, Stretch(), box}),
        Group("جزئيات حساب ها", Fields(1, {date, notes, coins, damaged, total, comment})),
        Buttons{action({"aSave", "تایید", "Ctrl+Enter; Ctrl+S", "dialog-ok-apply"}, [this] { confirmCount(); }),
                returnAction("aCancel", "انصراف")},
    });
}

void TShomareshEditForm::opened()
{
    FieldSet{&serial, &number, &box}.load(TGholakGhabz::table.find(receipt));
}

void TShomareshEditForm::addUp()
{
    total.setValue(notes.amount() + coins.amount() + damaged.amount());
}

void TShomareshEditForm::confirmCount()
{
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.");
    result = {date.text(),
              notes.amount(),
              coins.amount(),
              damaged.amount(),
              total.amount(),
              comment.text() + " اسکناس:" + notes.text() + ",خرد:" + coins.text() + ",ضایعات:" + damaged.text()};
    accept();
}

Outcome countReceipt(const TGholakGhabz& receipt)
{
    const auto count = TLib::ShowDialog<TShomareshEditForm>({receipt.fGhabzId});
    if (!count)
        return Outcome::Refused;
    const MessageCounter messages;
    const Outcome outcome =
        receipt.Shomaresh(count->ShomareshEditAmount, count->ShomareshEditDate, count->ShomareshEditCmnt);
    if (outcome == Outcome::Refused && messages.told() == 0)
        showError("فقط قبوض صادر شده و يا چاپ شده مي توانند پرداخت شوند");
    return outcome;
}
