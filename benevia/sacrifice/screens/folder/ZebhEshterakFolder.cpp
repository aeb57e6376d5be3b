#include "sacrifice/screens/folder/ZebhEshterakFolder.h"

#include "db/Attempt.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/pickers/ContactSelect.h"
#include "donors/screens/shared/DonorButtons.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/records/ZebhSubscriptions.h"
#include "subscriptions/screens/dialogs/DalilHazf.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QScopedValueRollback>

const Screen<TZebhEshterakFolderForm> registered("ZebhEshterakFolderForm", Line::Sacrifice, Opens::AsDialog, {1});

namespace {

/// The main menu names no subscription, and gets the last that a list has named.
Id orLastOpened(Id subscription)
{
    static Id last = 0;
    if (subscription != 0)
        last = subscription;
    return last;
}

} // namespace

TZebhEshterakFolderForm::TZebhEshterakFolderForm(const Input& input)
    : FolderForm({.caption = "پرونده مشترک ذبح",
                  .numberCaption = "ش اشتراک :",
                  .record = {.table = "ZebhEshterak", .key = "ZebhEshterakId", .stepsFromEmpty = false},
                  .first = orLastOpened(input.ZebhEshterakFolderId)})
{
    addDonorButtons(*this, donorBox,
                    {.found = [this](Id donor) { donorBox.changeTo(donor); },
                     .edit = [this] { editDonor(); },
                     .mayEdit = [this] { return !donorBox.isEmpty(); },
                     .highlightsCash = true});
    donorBox.onChange([this] { findByDonor(); }).onEnter([this] { recordId() != 0 ? reload() : findByDonor(); });
    year.onChange([this] { tabs.reload(); });
    number.onKey("Down", [this] {
        if (tabs.currentIndex() == 0)
            phone.focus();
    });

    tabs.add({{"F1 اطلاعات مشترك", detailsTab()}, receiptsTab(), ordersTab(), changesTab()});
    setDialogSize(1100, 640);
    layOut({donorBox, ui::Grow(state), year},
           {onRecord({"aChangeState", "تغییر وضعیت", {}, "view-refresh"}, [this] { toggleState(); })});
}

Action& TZebhEshterakFolderForm::onRecord(const ActionSpec& spec, const ui::Handler& work)
{
    return action(spec, work).enabledWhen([this] { return recordId() != 0; });
}

db::Row TZebhEshterakFolderForm::read(Id key)
{
    return db::queryRow(zebh::subscriptions(equals("ZebhEshterakId", key)));
}

void TZebhEshterakFolderForm::display()
{
    const db::Row& shown = record();
    subscription.emplace(recordId());
    const bool active = shown.flag("EshterakState");
    if (!followsDonor)
        donorBox.setValue(shown["PersonId"]);
    state.setValue(!shown ? "" : active ? "فعال" : "غیر فعال");
    tintHeader(!shown ? QColor() : active ? theme::greenTint : theme::redTint);

    for (const FieldSet* set : {&names, &contacts, &history})
        set->load(shown);
    terms.load(shown);
    terms.all.setEnabled(bool(shown));
    endingCard->setVisible(shown && (!active || !ended.isEmpty()));
}

void TZebhEshterakFolderForm::findByDonor()
{
    const QScopedValueRollback typing(followsDonor, true);
    number.changeTo(zebh::firstSubscriptionOf(donorBox.number()));
}

void TZebhEshterakFolderForm::editDonor()
{
    if (!TLib::ShowDialog<TPersonNewForm>({donorBox.number()}))
        return;
    const db::Row now = read(recordId());
    names.load(now);
    contacts.load(now);
}

void TZebhEshterakFolderForm::toggleState()
{
    if (!record().flag("EshterakState"))
        zebh::reviveUnlogged(recordId());
    else if (const auto end = TLib::ShowDialog<TDalilHazfForm>())
        zebh::endUnlogged(recordId(),
                          {end->HazfDateResult, end->HazfTypeIdResult, end->HazfMamorId, end->ReActiveDateResult});
    else
        return;
    reload();
}

ui::Item TZebhEshterakFolderForm::detailsTab()
{
    Action& select = onRecord({.name = "aSelectContact",
                               .caption = "...",
                               .icon = "view-more-horizontal-symbolic",
                               .hint = "انتخاب اطلاعات تماس"},
                              [this] { selectContacts(); });
    for (Field* contact : contacts)
        contact->addButton(select);

    using namespace ui;
    endingCard = Group({}, Fields(4, {ended, reason, endedBy, reactivation})).widget();
    return editingTab(
        {Group({}, Fields(3, {name, family, father, terms.giver, phone, mobile, Span(2, address), terms.street})),
         terms.sacrificeCard(), Group({}, Fields(3, {terms.date, registeredBy, deliverer, Wide(terms.comment)})),
         endingCard},
        onRecord({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }));
}

void TZebhEshterakFolderForm::save()
{
    if (!terms.verify())
        return;
    // Only what was changed here: a colleague's change of another field stands, and of the same one is refused.
    const bool saved = attempt(NotSavedHeading, [this] {
        if (!subscription->save(terms.all.edit()))
            throw Refusal(WrongTermsText);
    });
    if (!saved)
        return;
    reload();
    info().success("تغییرات ذخیره شد");
}

void TZebhEshterakFolderForm::selectContacts()
{
    save();
    if (const auto chosen = TLib::ShowDialog<TContactSelectForm>({donorId()}))
        subscription->set(chosen->columns("Tell"));
    // What the save has refused stays as it was typed.
    contacts.load(read(recordId()));
}
