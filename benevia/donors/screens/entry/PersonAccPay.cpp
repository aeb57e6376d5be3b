#include "donors/screens/entry/PersonAccPay.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TPersonAccPayForm> registered("PersonAccPayForm", Line::Donors, Opens::AsDialog);

} // namespace

TPersonAccPayForm::TPersonAccPayForm() : Form("پرداخت علی الحساب")
{
    auto& date = add<DateField>("Date", "تاریخ :", {.required = true});
    // A payment of 0 is refused by the folder, which says so.
    auto& amount = add<MoneyField>("Amount", "مبلغ :", {.check = VREditType::Number, .required = true});
    auto& method = add<ComboField>("PardakhtTypeId", "نحوه پرداخت :", lookups::paymentMethods(), {.required = true});
    date.setValue(TodaySolarDate);

    Action& save = action({"aSave", "ذخیره", "Ctrl+S"}, [&, this] {
        if (!fields().check())
            return showError("اطلاعات ورودی وارد نشده است");
        result = {date.text(), amount.amount(), method.id()};
        accept();
    });
    setFirstFocus(amount);
    setDialogSize(400);
    setContent(ui::Column{ui::Group({}, ui::Column{date, amount, method}), ui::Buttons{save, returnAction()}});
}
