#include "donors/screens/account/DonorAcc.h"

#include "donors/records/Account.h"
#include "donors/records/Donors.h"
#include "donors/screens/account/AccountColumns.h"
#include "donors/screens/folder/DonorNumber.h"
#include "ui/Screens.h"

const Screen<TDonorAccForm> registered("DonorAccForm", Line::Donors, Opens::AsDialog, {firstDonor});

TDonorAccForm::TDonorAccForm(const Input& input)
    : Form("خلاصه حساب دهشمند"), payments(this, {.columns = briefPaymentColumns(), .emptyText = "پرداختی ثبت نشده است"})
{
    number.setValue(input.DonorAccPersonId != 0 ? input.DonorAccPersonId : firstDonor);
    addSteppingKeys(number, donorStepping);
    number.onKey("Down", [this] { focusNext(); }).onChange([this] { showDonor(); });

    using namespace ui;
    setDialogSize(900, 560);
    setContent(
        Column{Group({}, Row{number, name}), Grow(payments), Group({}, roles), Buttons{returnAction("AReturn")}});
}

void TDonorAccForm::showDonor()
{
    const Id donor = number.number();
    name.setValue(donors::fullName(donors::read(donor)));
    payments.load(account::paymentsNewestFirst(donor));
    roles.setValue(account::rolesOf(donor));
}
