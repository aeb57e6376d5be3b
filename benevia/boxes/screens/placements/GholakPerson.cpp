#include "boxes/screens/placements/GholakPerson.h"

#include "boxes/records/GholakLib.h"
#include "boxes/records/GholakPersonClass.h"
#include "boxes/records/Placements.h"
#include "core/Prompts.h"
#include "db/Attempt.h"
#include "donors/screens/pickers/ContactSelect.h"
#include "donors/screens/shared/ChangeLog.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"
#include "ui/Tabs.h"
#include "ui/Theme.h"

const Screen<TGholakPersonForm> registered("GholakPersonForm", Line::Boxes, Opens::AsDialog, {101});

TGholakPersonForm::TGholakPersonForm(const Input& input)
    : Form("اطلاعات تحویل گیرنده قلک"), key(input.GholakPersonId), changes(this, {.columns = changeColumns()}),
      schedule(this, "GholakTakhliehTypeId", "زمان تخلیه :", TGholakLib::CreateTakhliehTypesList(), {.required = true}),
      agent(this, "MamorSabtId", "مامور ايجاد :", TGholakLib::CreateAllMamorList())
{
    donor.addRule([this] { return db::exists("Person", equals("PersonId", donor.value())); });

    const auto loadChanges = [this] { changes.load(changesOf("GholakPerson", key)); };
    using namespace ui;
    header = Group({}, Fields(3, {boxNumber, boxType, holder})).widget();
    setDialogSize(960);
    setContent(Column{
        header,
        Grow((new Tabs(this))
                 ->add({{"F1 اطلاعات تحویل گیرنده", details(), [this] { load(Typing::Kept); }},
                        {"F2 سابقه تغييرات", changes, loadChanges}})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

ui::Item TGholakPersonForm::details()
{
    Action& contacts =
        action({.name = "aContact", .caption = "...", .hint = "انتخاب تلفن و آدرس"}, [this] { chooseContacts(); });
    contacts.enabledWhen([this] { return bool(placement); });
    for (Field* contact : FieldSet{&phone, &mobile, &address})
        contact->addButton(contacts);
    Action& sort = action({"aStreetRadif", "مرتب سازی", {}, "view-sort-ascending"}, [this] { renumber(); });
    sort.enabledWhen([this] { return placement && !placement.flag("Hazf"); });

    using namespace ui;
    return Column{
        Group("دهشمند", Fields(3, {donor, name, family, father, Wide(recipient)})),
        Group("محل و زمان تخلیه",
              Fields(3, {schedule, street, Row{place, sort}, phone, mobile, Stretch(), Wide(address), Wide(comment)})),
        Group({}, Fields(3, {agent, placedOn, Stretch(), removedOn, removedBy, removedFor})),
        Stretch(),
    };
}

void TGholakPersonForm::opened()
{
    placements::nameRecipient(key);
    load(Typing::Dropped);
    // Not in the donor's number, where a stray key would move the box to someone else.
    (name.isEnabled() ? name : comment).focus();
}

void TGholakPersonForm::load(Typing typing)
{
    placement = placements::read(key);
    held = TGholakPerson::byKey(key);
    holderRecord = TPerson(held->DonorId());
    street.offerAlso(placement.number("StreetId"));
    for (Field* field : fields()) {
        if (typing == Typing::Dropped || !field->isModified())
            field->load(placement);
    }
    showState();
}

void TGholakPersonForm::showState()
{
    const bool removed = placement.flag("Hazf");
    ui::Group::tint(header, removed ? theme::redTint : theme::greenTint);
    FieldSet{&removedOn, &removedBy, &removedFor}.setVisible(removed);
    FieldSet{&name, &family, &recipient, &schedule, &street, &place}.setEnabled(!removed);
    refreshActions();
}

void TGholakPersonForm::save()
{
    if (!placement) {
        warn("امکان ویرایش وجود ندارد");
        return load(Typing::Dropped);
    }
    if (!fields().check())
        return info().display("اطلاعات ورودي اشكال دارد،اشكالات با رنگ قرمز نمايش داده شده است", theme::red, 0, true);

    if (place.isModified() && place.isEmpty())
        place.setValue(0);
    const db::Edit changed = FieldSet{&recipient, &schedule, &street, &place, &comment, &agent}.edit();
    if (!attempt(NotSavedHeading, [&] {
            placements::edit(*held, holderRecord, changed, FieldSet{&name, &family, &father}.edit());
        }))
        return;
    const Outcome moved = donor.isModified() ? held->setDonorId(donor.number()) : Outcome::Done;
    load(Typing::Dropped);
    if (moved != Outcome::Failed)
        info().success("اطلاعات ذخیره شد");
}

void TGholakPersonForm::chooseContacts()
{
    if (const auto chosen = TLib::ShowDialog<TContactSelectForm>({placement.number("PersonId")}))
        held->set(chosen->columns("Phone"));
    load(Typing::Kept);
}

void TGholakPersonForm::renumber()
{
    if (!confirm("عملیات ممکن است چند دقیقه به طول انجامد آیا ادامه می دهید"))
        return;
    const TPleasewaitForm wait("برنامه درحال پردازش اطلاعات است، لطفا منتظر بمانید...");
    placements::renumberRoutes();
    load(Typing::Kept);
}
