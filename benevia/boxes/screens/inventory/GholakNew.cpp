#include "boxes/screens/inventory/GholakNew.h"

#include "boxes/records/GholakLib.h"
#include "boxes/records/Inventory.h"
#include "core/Prompts.h"
#include "ui/Catalogue.h"
#include "ui/Overlays.h"

const Screen<TGholakNewForm> registered("GholakNewForm", Line::Boxes, Opens::AsDialog);

TGholakNewForm::TGholakNewForm(const Input& input)
    : Form("ثبت و ویرایش قلک"), box(input.GholakNewGholakId),
      type(this, "GholakTypeId", "نوع قلک :", TGholakLib::CreateGholakTypesList(), {.required = true}),
      state(this, "GholakStateId", "وضعیت قلک :", TGholakLib::CreateGholakStateList(), {.required = true})
{
    number.onKey("Insert", [this] { proposeNumber(); });
    range.onChange([this] {
        lastNumber.setVisible(range.isChecked());
        if (range.isChecked())
            proposeNumber();
    });

    using namespace ui;
    setDialogSize(560);
    setContent(Column{
        Group({}, Fields(1, {type, state, Row{number, range, lastNumber, Stretch()}, comment})),
        Buttons{action({"aSave", "ذخيره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
    state.setEnabled(false);
    lastNumber.setVisible(false);
    FieldSet{&type, &number}.setEnabled(registers());
    range.setVisible(registers());
}

void TGholakNewForm::opened()
{
    if (!registers())
        return fields().load(db::find("Gholak", "GholakId", box));
    type.setIndex(type.choices().size() > 1 ? 1 : 0);
    state.selectFirst();
}

void TGholakNewForm::proposeNumber()
{
    number.changeTo(inventory::nextNumber(type.id()));
}

void TGholakNewForm::save()
{
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.", 5000);
    const auto addBoxes = [this] { return range.isChecked() ? addRange() : addOne(); };
    if (registers() ? addBoxes() : bool(inventory::saveComment(box, FieldSet{&comment}.edit())))
        accept();
}

Outcome TGholakNewForm::add(Id boxNumber) const
{
    return inventory::add({boxNumber, type.id(), GholakState(state.id()), comment.text()});
}

bool TGholakNewForm::addOne()
{
    const Outcome outcome = add(number.number());
    if (outcome == Outcome::Refused) {
        showError("قلکی با این نوع و شماره وجود دارد");
        FieldSet{&number, &comment}.clear();
        number.focus();
    }
    return bool(outcome);
}

/// Passes over the numbers that are taken, and stops at an error.
bool TGholakNewForm::addRange()
{
    const Id first = number.number();
    const Id last = lastNumber.number();
    std::vector<Id> taken;
    Outcome outcome = Outcome::Done;
    {
        TPleasewaitForm wait;
        for (Id next = first; next <= last && outcome != Outcome::Failed; ++next) {
            wait.setProgress(next - first, last - first + 1);
            outcome = add(next);
            if (outcome == Outcome::Refused)
                taken.push_back(next);
        }
    }
    for (const Id skipped : taken)
        showError("قلکی از نوع " + type.text() + " با شماره " + QString::number(skipped) + " وجود دارد");
    return outcome != Outcome::Failed;
}
