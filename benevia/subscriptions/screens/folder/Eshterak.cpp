#include "subscriptions/screens/folder/Eshterak.h"

#include "core/Prompts.h"
#include "donors/records/Donors.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/shared/DonorButtons.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakLib.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/dialogs/DalilHazf.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

const Screen<TEshterakForm> registered("EshterakForm", Line::Subscriptions, Opens::AsDialog, {.EshterakDocId = 1});

namespace {

QColor colourOf(const db::Row& subscription)
{
    if (!subscription)
        return {};
    if (!subscription.flag("Hazf"))
        return theme::greenTint;
    return subscription.text("ReActiveDate").isEmpty() ? theme::redTint : theme::amberTint;
}

} // namespace

TEshterakForm::TEshterakForm(const Input& input)
    : FolderForm({.caption = "پرونده مشترك",
                  .numberCaption = "كد اشتراك :",
                  .record = {"Eshterak", "EshterakId"},
                  .first = input.EshterakDocId,
                  .back = "AReturn"})
{
    addDonorButtons();
    year.setRange(1390, 5000).onChange([this] { tabs.reload(); });
    tabs.add({{"F1 اطلاعات مشترك", details.item()}, receiptsTab(), ledgerTab(), changesTab(), callsTab()});

    Action& toggle = action({"AHazf", "تغییر وضعیت (Ctrl+Del)", "Ctrl+Del", "view-refresh"}, [this] { toggleState(); });
    toggle.enabledWhen([this] { return recordId() != 0; });
    setReturnPage({});
    setDialogSize(1180, 640);
    layOut({ui::Grow(donorName), donorBox, year}, {toggle});
}

db::Row TEshterakForm::read(Id key)
{
    const Sql statement = subscriptions::list(equals("Eshterak.EshterakId", key));
    const db::Row found = db::queryRow(statement);
    if (!found || !found.text("EhdaKonandeh").isEmpty())
        return found;
    subscriptions::nameGiver(key, donors::fullName(found));
    return db::queryRow(statement);
}

void TEshterakForm::display()
{
    donorName.setValue(donors::fullName(record()));
    donorBox.setValue(record()["PersonId"]);
    tintHeader(colourOf(record()));
    details.display();
}

void TEshterakForm::addDonorButtons()
{
    ::addDonorButtons(*this, donorBox,
                      {.found = [this](Id donor) { showSubscriptionOf(donor); },
                       .edit =
                           [this] {
                               TLib::ShowDialog<TPersonEditForm>({donorId()});
                               reload();
                           },
                       .mayEdit = [this] { return recordId() != 0; }});
    donorBox.onEnter([this] { showSubscriptionOf(donorBox.number()); });
}

void TEshterakForm::showSubscriptionOf(Id donor)
{
    const db::Table found =
        db::query(Sql("SELECT EshterakId FROM Eshterak WHERE PersonId = ? ORDER BY Hazf, EshterakId", donor));
    showRecord(found[0].number("EshterakId"));
    if (found.isEmpty()) {
        warn(donors::read(donor) ? "دهشمند وارد شده در سیستم مشترکین فاقد اشتراک است"
                                 : "دهشمندی با شماره وارد شده وجود ندارد");
        donorBox.focus();
    } else if (found.size() > 1) {
        inform("برای دهشمند چند اشتراک وجود دارد به شماره اشتراک های " + found.texts("EshterakId").join(" , "));
    }
}

void TEshterakForm::toggleState()
{
    if (record().flag("Hazf")) {
        TEshterak(recordId()).SetActive();
        reload();
    } else if (const auto end = TLib::ShowDialog<TDalilHazfForm>({record().number("MamorId")})) {
        const Outcome ended =
            TEshterak(recordId())
                .endIfActive(end->HazfDateResult, end->HazfTypeIdResult, end->HazfMamorId, end->ReActiveDateResult);
        if (ended == Outcome::Refused)
            warn("این اشتراک قبلا حذف شده است");
        reload();
    }
    number.focus();
}
