#include "agents/screens/account/VarizEdit.h"

#include "agents/records/AgentAccount.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "ui/Screens.h"

const Screen<TVarizEditForm> registered("VarizEditForm", Line::Agents, Opens::AsDialog,
                                        {.VarizEditMode = false, .VarizEditVarizId = 101});

TVarizEditForm::TVarizEditForm(const Input& input)
    : Form("واریز های مامور"), input(input), date(this, "Date", "تاریخ واریز :", {.required = true}),
      amount(this, "Amount", "مبلغ واریز :"), method(this, "PardakhtTypeId", "نحوه واریز :", lookups::paymentMethods()),
      comment(this, "Cmnt", "شرح واریز :", {.length = 1000})
{
    using namespace ui;
    setDialogSize(480);
    setContent(Column{
        Group({}, Fields(1, {date, Row{amount, Text("ریال", TextRole::Caption), Stretch()}, method, comment})),
        Buttons{action({"ASave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction("AReturn")},
    });
    setFirstFocus(amount);
}

void TVarizEditForm::opened()
{
    if (input.VarizEditMode)
        return date.setValue(TodaySolarDate);
    if ((shownDeposit = db::find("Variz", "VarizId", input.VarizEditVarizId)))
        return fields().load(shownDeposit);
    warn(accounts::DepositGoneText);
    close();
}

void TVarizEditForm::save()
{
    const bool isNew = input.VarizEditMode;
    Id key = input.VarizEditVarizId;
    if (isNew != (key == 0))
        return;
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.");

    const accounts::Deposit deposit{date.text(), amount.storedValue(), method.storedValue(), comment.storedValue()};
    const Outcome saved = operation([&] {
        if (isNew)
            key = accounts::addDeposit(input.VarizEditAccTypeId, input.VarizEditMamorId, deposit);
        else
            accounts::changeDeposit(shownDeposit, deposit);
    });
    if (saved) {
        result = key;
        accept();
    }
}
