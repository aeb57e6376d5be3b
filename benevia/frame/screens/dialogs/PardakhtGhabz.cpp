#include "frame/screens/dialogs/PardakhtGhabz.h"

#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "frame/records/Lookups.h"
#include "frame/records/Users.h"
#include "ui/Catalogue.h"

static const Screen<TPardakhtGhabzForm> registered("PardakhtGhabzForm", Line::Frame, Opens::AsDialog);

TPardakhtGhabzForm::TPardakhtGhabzForm() : Form("ثبت پرداخت قبض")
{
    auto& date = add<DateField>("VarizDateEdit", "تاریخ پرداخت :", {.required = true});
    auto& method = add<ComboField>("PardakhtTypeCombo", "نحوه پرداخت :", lookups::paymentMethods(), {.required = true});
    auto& comment = add<TextField>("PardakhtCmntEdit", "شرح پرداخت : ");
    auto& collector = add<ComboField>("VosoolUserCombo", "وصول کننده :", users::names(), {.readOnly = true});
    date.setValue(currentSolarDate());
    collector.setValue(CurrentUserId);

    auto& save = action({"aSave", "ذخیره", "Ctrl+S"}, [&, this] {
        if (!method.check()) {
            warn("نحوه پرداخت انتخاب نشده است");
            method.focus();
        } else if (!date.check()) {
            warn("تاریخ پرداخت معتبر نیست");
            date.focus();
        } else {
            result = Payment{method.id(), comment.text(), CurrentUserId, date.text()};
            accept();
        }
    });

    setDialogSize(440);
    setContent(ui::Column{
        ui::Group("", ui::Fields(1, {date, method, comment, collector})),
        ui::Buttons{save, returnAction()},
    });
}
