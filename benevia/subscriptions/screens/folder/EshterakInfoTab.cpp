#include "subscriptions/screens/folder/EshterakInfoTab.h"

#include "core/Prompts.h"
#include "db/Attempt.h"
#include "donors/records/PersonClass.h"
#include "donors/screens/pickers/AgentPickers.h"
#include "donors/screens/pickers/ContactSelect.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakLib.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

using enum VREshterakField;

namespace {

const FieldOptions requiredName{.check = VREditType::TextFarsi, .required = true, .length = 50};

/// Shown family first, but sorted by name.
Sql everCollectors()
{
    return Sql("SELECT Agent.* FROM (?) Agent JOIN Mamor USING (MamorId) ORDER BY ?, ?, Agent.MamorId",
               lookups::agents(AgentRole::Collector, lookups::All), alphabetical("MamorName"),
               alphabetical("MamorFamily"));
}

} // namespace

EshterakInfoTab::EshterakInfoTab(FolderForm* folder, Field& number)
    : folder(folder), number(number), donor(folder, "PersonId", "ش دهشمند :"),
      name(folder, "Name", "نام :", requiredName), family(folder, "Family", "نام خانوادگي :", requiredName),
      father(folder, "FatherName", "نام پدر :", {.check = VREditType::TextFarsi, .length = 50}),
      giver(folder, "EhdaKonandeh", "اهدا كننده :", {.required = true, .length = 100}),
      amount(folder, "Amount", "مبلغ اشتراك :", {.required = true}),
      type(folder, "GhabzTypeId", "نوع اشتراك :", lookups::periodTypes(lookups::Active), {.required = true}),
      street(folder, "StreetId", "خيابان :", lookups::streets(AgentRole::Collector), {.required = true}),
      streetRow(folder, "StreetRadif", "رديف خ :"),
      address(folder, "Address", "آدرس  :", {.required = true, .readOnly = true}),
      phone(folder, "Phone", "تلفن :", {.check = VREditType::Tel, .readOnly = true}),
      mobile(folder, "Mobile", "تلفن همراه :", {.check = VREditType::Mobile, .readOnly = true}),
      comment(folder, "Comment", "توضيحات :", {.length = 150}), registered(folder, "SabtDate", "تاريخ ثبت :"),
      registeredBy(folder, "MamorSabtId", " مامور ايجاد : ", everCollectors()),
      collector(folder, "MamorVosolStr", "مامور وصول :", {.column = "mamorvosol", .readOnly = true}),
      ended(folder, "HazfDate", "تاريخ حذف :", {.width = 12, .readOnly = true}),
      endedBy(folder, "MamorHazfId", " مامور حذف : ", everCollectors()),
      reason(folder, "HazfTypeId", "دليل حذف :", lookups::removalReasonsByName()),
      reactivation(folder, "ReActiveDate", "فعالسازی :", {.width = 12, .readOnly = true})
{
    addKeys();
}

void EshterakInfoTab::addKeys()
{
    for (Field* field : all) {
        // A list needs the plain keys for its own choices.
        const bool isList = dynamic_cast<ComboField*>(field);
        const QString modifier = isList ? "Ctrl+" : "";
        field->onKey(modifier + "PgDown", [this] { folder->focusNext(); });
        field->onKey(modifier + "PgUp", [this] { folder->focusPrevious(); });
        if (!isList)
            field->onKey("Up", [this] { number.focus(); });
    }
    type.onKey("Home", [this] { number.focus(); });
    number.onKey("Down", [this] { name.focus(); });
}

ui::Item EshterakInfoTab::item()
{
    Action& saveAction = folder->action({"ASave", "ذخيره (Ctrl+S)", "Ctrl+S"}, [this] { save(); });
    Action& renumber =
        folder->action({"AStreetRadif", "بروز رسانی ", {}, "view-refresh"}, [this] { renumberStreetRows(); });
    Action& select = folder->action({.name = "aSelectContact",
                                     .caption = "...",
                                     .icon = "view-more-horizontal-symbolic",
                                     .hint = "انتخاب اطلاعات تماس"},
                                    [this] { selectContacts(); });
    select.enabledWhen([this] { return folder->recordId() != 0; });
    for (Field* contact : contacts)
        contact->addButton(select);

    using namespace ui;
    endingCard = Group({}, Fields(4, {ended, endedBy, reason, reactivation})).widget();
    return editingTab({Group({}, Fields(3, {donor, Span(2, giver), name, family, father})),
                       Group({}, Fields(3, {amount, type, registered, street, Row{streetRow, renumber}, collector,
                                            registeredBy, Span(2, comment)})),
                       Group({}, Fields(3, {Wide(address), phone, mobile})), endingCard},
                      saveAction);
}

void EshterakInfoTab::display()
{
    owner = TPerson(folder->record().number("PersonId"));
    subscription.emplace(folder->recordId());
    subscription->nameFields(all.names());
    all.load(folder->record());
    endingCard->setVisible(folder->record().flag("Hazf"));
}

void EshterakInfoTab::save()
{
    if (folder->recordId() == 0)
        return folder->info().failure("اطلاعات ورودي اشكال دارد و ذخيره نمي شود", 4000);
    if (!all.check())
        return folder->info().display(RedFieldsText, theme::red, 0, true);

    Id creditedAgent = 0;
    if (amount.isModified() || type.isModified()) {
        if (const auto picked = TLib::ShowDialog<TMamorSelectForm>({folder->record().number("MamorId")}))
            creditedAgent = picked->SelectedMamorId;
    }
    if (!store(creditedAgent))
        return;
    // This one asks the user, so it cannot be part of the same transaction.
    const bool whole = !donor.isModified() || subscription->EditField(TDonorId, donor.value()) != Outcome::Failed;

    number.focus();
    folder->reload();
    if (whole)
        folder->info().success("اطلاعات ذخیره شد");
}

/// Writes only what was changed here, so that a colleague's change of another field stands.
bool EshterakInfoTab::store(Id creditedAgent)
{
    return attempt(NotSavedHeading, [&] {
        owner.save(FieldSet{&name, &family, &father}.edit());
        const auto edit = [&](VREshterakField which, const Field& field) {
            if (field.isModified())
                subscription->EditField(which, field.value());
        };
        edit(TEhdakonandeh, giver);
        subscription->EditFieldAmountOrEshterakType(
            amount.isModified() ? amount.amount() : (*subscription)["Amount"].number(),
            type.isModified() ? type.id() : (*subscription)["GhabzTypeId"].number(), creditedAgent);
        edit(TStreet, street);
        edit(TStreetRadif, streetRow);
        edit(TComment, comment);
        edit(TMamorSabt, registeredBy);
        edit(TMamorHazf, endedBy);
        edit(TSabtDate, registered);
        edit(THazfType, reason);
    });
}

void EshterakInfoTab::selectContacts()
{
    // A red contact stops the save, and can only be mended here: so go on, and leave the other fields as typed.
    save();
    const Id id = folder->recordId();
    if (const auto chosen = TLib::ShowDialog<TContactSelectForm>({folder->record().number("PersonId")})) {
        operation([&] {
            TEshterak subscription(id);
            for (const auto& [which, text] : {std::pair(TMobile, chosen->ContactMobile),
                                              {TPhone, chosen->ContactPhone},
                                              {TAddress, chosen->ContactAddress}}) {
                if (text)
                    subscription.EditField(which, *text);
            }
        });
    }
    contacts.load(TEshterak(id).row());
}

void EshterakInfoTab::renumberStreetRows()
{
    if (!confirm("عملیات ممکن است چند دقیقه به طول انجامد آیا ادامه می دهید"))
        return;
    {
        const TPleasewaitForm wait("برنامه درحال پردازش اطلاعات است، لطفا منتظر بمانید...");
        subscriptions::renumberStreetRows();
    }
    streetRow.load(TEshterak(folder->recordId()).row());
}
