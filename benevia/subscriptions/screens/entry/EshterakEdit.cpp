#include "subscriptions/screens/entry/EshterakEdit.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "db/Attempt.h"
#include "donors/records/Lookups.h"
#include "subscriptions/records/EshterakLib.h"
#include "subscriptions/screens/entry/SameEshterak.h"
#include "subscriptions/screens/folder/Eshterak.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QScopedValueRollback>

const Screen<TEshterakEditForm> registered("EshterakEditForm", Line::Subscriptions, Opens::AsDialog);

TEshterakEditForm::TEshterakEditForm()
    : Form("ثبت اشتراك جديد"), donor(this, {.options = {.required = true, .stored = false}}),
      date(this, "InsertDateEdit", "تاریخ ایجاد :", {.column = "SabtDate", .check = VREditType::Date, .required = true})
{
    const auto required = [](const char* column) { return FieldOptions{.column = column, .required = true}; };
    auto& giver = add<TextField>(
        "EhdakonandehEdit",
        "اهدا كننده :", {.column = "EhdaKonandeh", .check = VREditType::TextFarsi, .required = true, .length = 100});
    auto& address = *new ContactField(this, "AddrCombo", "آدرس  :", ContactField::Addresses, required("Address"));
    auto& phone = *new ContactField(this, "PhoneCombo", "تلفن تماس :", ContactField::Phones, {.column = "Phone"});
    auto& mobile = *new ContactField(this, "MobileCombo", "تلفن همراه :", ContactField::Mobiles, {.column = "Mobile"});
    auto& amount = add<MoneyField>("AmountEdit", "مبلغ اشتراك :", {.column = "Amount", .required = true});
    auto& type = add<ComboField>("GhabzTypeCombo", "نوع اشتراك :", lookups::periodTypes(lookups::Active),
                                 required("GhabzTypeId"));
    auto& street =
        add<ComboField>("StreetCombo", "خيابان :", lookups::streets(AgentRole::Collector), required("StreetId"));
    auto& agent =
        add<ComboField>("MamorCombo", "مامور ايجاد :", lookups::agents(AgentRole::Collector), required("MamorSabtId"));
    auto& comment = add<TextField>("CmntEdit", "توضيحات :", {.column = "Comment", .length = 150});

    date.setValue(TodaySolarDate);
    donor.fillsName(giver, DonorField::Named::Plainly).fills(address).fills(phone).fills(mobile).leadsTo(amount);
    donor.onSettled([this] { offerExisting(); });

    Action& saveClose = action({"ASaveClose", "ذخيره و بازگشت (Ctrl+S)", "Ctrl+S"}, [this] { saveAndClose(); });
    Action& saveNew = action({"ASaveNew", "ذخيره و جديد (Ctrl+Alt+S)", "Ctrl+Alt+S", "document-new", Tone::Plain},
                             [this] { saveAndGoOn(); });
    saveNew.enabledWhen([this] { return !donor.isEmpty(); });

    using namespace ui;
    setDialogSize(760);
    setContent(Column{
        Group("دهشمند", Fields(2, {donor, giver, Wide(address), phone, mobile})),
        Group("اشتراك", Fields(2, {amount, type, street, date, agent, Stretch(), Wide(comment)})),
        info(),
        Buttons{saveClose, saveNew, returnAction("AReturn")},
    });
}

void TEshterakEditForm::offerExisting()
{
    if (saving || !db::exists("Eshterak", equals("PersonId", donor.id())))
        return;
    if (const auto existing = TLib::ShowDialog<TSameEshterakForm>({donor.id()})) {
        close();
        TLib::Show<TEshterakForm>({*existing});
    }
}

Id TEshterakEditForm::save()
{
    const QScopedValueRollback busy(saving, true);
    if (!fields().check()) {
        info().display(RedFieldsText, theme::red, 0, true);
        return 0;
    }
    Id id = 0;
    if (!attempt(NotSavedHeading, [&] { id = subscriptions::insert(donor.id(), fields().columns()); }))
        return 0;
    inform("اطلاعات با ش اشتراک زیر ثبت شدند\nش اشتراک : " + QString::number(id));
    info().display("اطلاعات ذخیره شد", theme::green, 4000, true);
    return id;
}

void TEshterakEditForm::saveAndGoOn()
{
    if (save() == 0)
        return;
    donor.focus();
    fields().clear();
    date.setValue(TodaySolarDate);
    donor.changeTo({});
}

void TEshterakEditForm::saveAndClose()
{
    if (const Id id = save()) {
        accept();
        TLib::ShowDialog<TEshterakForm>({id});
    }
}
