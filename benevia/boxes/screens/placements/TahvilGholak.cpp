#include "boxes/screens/placements/TahvilGholak.h"

#include "boxes/records/GholakLib.h"
#include "boxes/records/Inventory.h"
#include "boxes/records/Placements.h"
#include "boxes/screens/pickers/GholakDalilHazf.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "receipts/records/Periods.h"
#include "ui/Screens.h"

const Screen<TTahvilGholakForm> registered("TahvilGholakForm", Line::Boxes, Opens::AsDialog, {101});

TTahvilGholakForm::TTahvilGholakForm(const Input& input)
    : Form("تحویل قلک"), requestId(input.TahvilGholakRequestId),
      schedule(this, "GholakTakhliehTypeId", "نوع تخلیه :", TGholakLib::CreateTakhliehTypesList(), {.required = true}),
      agent(this, "MamorSabtId", "مامور ايجاد :", TGholakLib::CreateMamorList(), {.required = true})
{
    // Merely passing through the fields does not ask about the same box twice.
    const auto vetOnce = [this] {
        if (box.isEmpty() || box.id() != refusedBox)
            vetBox();
    };
    number.addRule([this] { return !box.isEmpty() && box.id() != refusedBox; });
    number.onChange([this] { listBoxes(); }).onLeave([this, vetOnce] {
        if (!box.isEnabled())
            vetOnce();
    });
    box.setClearable(false).onLeave(vetOnce).setEnabled(false);

    donor.fillsName(recipient).fills(phone).fills(mobile).fills(address).leadsTo(street);
    street.addSearch(street);
    Action& saveAction = action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); });
    saveAction.enabledWhen([this] { return !donor.isEmpty(); });

    using namespace ui;
    setDialogSize(760);
    setContent(Column{
        Group("قلک", Fields(2, {number, box})),
        Group("تحویل گیرنده", Fields(2, {donor, recipient, phone, mobile, Wide(address)})),
        Group("اطلاعات تحویل", Fields(2, {date, street, schedule, agent, Wide(comment)})),
        Buttons{saveAction, returnAction()},
    });
}

void TTahvilGholakForm::opened()
{
    date.setValue(TodaySolarDate);
    if (const db::Row request = db::find("GholakRequest", "GholakRequestId", requestId))
        fillFrom(request);
}

void TTahvilGholakForm::fillFrom(const db::Row& request)
{
    number.changeTo(nullIfZero(request.number("GholakNo")));
    if (!request.isNull("GholakId"))
        box.setValue(request["GholakId"]);
    donor.changeTo(request["PersonId"]);
    for (Field* field : FieldSet{&recipient, &phone, &mobile, &address, &street, &agent, &comment}) {
        if (const Value requested = request[field->column()]; !requested.text().isEmpty())
            field->setValue(requested);
    }
    schedule.setValue(PeriodType::Yearly);
}

void TTahvilGholakForm::listBoxes()
{
    refusedBox = 0;
    box.setChoices(inventory::numbered(number.value()));
    box.selectFirst();
    box.setEnabled(box.choices().size() > 1);
}

/// Frames the number by whether the chosen box can be placed. A retired one ends the dialog.
void TTahvilGholakForm::vetBox()
{
    if (number.isEmpty())
        return;
    const TGholak chosen(box.id());
    if (chosen.isRetired()) {
        showError("وضعیت قلک غیرقابل تحویل است");
        return dismiss();
    }
    if (!chosen.exists())
        info().failure(NoSuchBoxText, 5000);
    refusedBox = box.id();
    if (chosen.exists() && freeBox())
        refusedBox = 0;
    number.check();
}

/// Offers to take the chosen box from its holder, if it has one, and answers whether it is free then.
bool TTahvilGholakForm::freeBox()
{
    const db::Row held = placements::activeOf(box.id());
    if (!held)
        return true;
    number.check(); // red while the question stands
    return confirm("قلک انتخابی تحویل شخص دیگری است.\nآیا میخواهید آنرا به فرد دیگری تحویل دهید؟") &&
           askAndRemove(TGholakPerson::byKey(held.number("GholakPersonId")), held.number("MamorId"));
}

void TTahvilGholakForm::save()
{
    vetBox();
    if (!isOpen())
        return;
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.");
    try {
        placements::handOver(box.id(), donor.id(), fields().columns());
    } catch (const std::exception& error) {
        return info().failure(TLib::ErrorRecorder(error, caption()));
    }
    result = box.id();
    accept();
}
