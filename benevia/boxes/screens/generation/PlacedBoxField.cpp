#include "boxes/screens/generation/PlacedBoxField.h"

#include "boxes/records/GholakClass.h"
#include "boxes/records/Placements.h"
#include "core/Prompts.h"
#include "ui/Theme.h"

namespace {

db::Table placed(const QString& column, const Value& value)
{
    return db::query(placements::details(allOf({"Hazf = 0", Sql(column + " = ?", value)})));
}

} // namespace

PlacedBoxField::PlacedBoxField(Form& form, const QString& suffix)
    : number(&form, "GholakEdit" + suffix, "ش قلک :"), box(&form, "GholakTypeCombo" + suffix, {}),
      holder(&form, "Holder" + suffix, "تحویل گیرنده :"), address(&form, "HolderAddress" + suffix, {})
{
    number.onChange([this] {
        offer(placed("GholakNo", number.value()));
        chosen.run();
    });
    // A second scan must not land in the field that follows.
    number.onEnter([this] { number.focus(); });
    box.setClearable(false).onChange([this] {
        showHolder();
        chosen.run();
    });
    address.setColour(theme::muted);
    clear();
}

void PlacedBoxField::chooseHeldBy(Id donor)
{
    const db::Table held = placed("GholakPerson.PersonId", donor);
    if (!held.isEmpty() && held[0].number("GholakId") == id())
        return;
    if (held.isEmpty()) {
        clear();
        holder.setValue("دهشمند انتخابی دارای قلک نمی باشد");
        holder.setColour(theme::red);
    } else {
        if (held.size() > 1)
            inform("!!!دهشمند انتخابی بیش از یک قلک تحویل گرفته است");
        number.setValue(held[0]["GholakNo"]);
        offer(held.pick({0}));
    }
    chosen.run();
}

void PlacedBoxField::clear()
{
    number.clear();
    offer(db::Table());
}

void PlacedBoxField::offer(const db::Table& placements)
{
    std::vector<Choice> boxes;
    for (const db::Row& placement : placements)
        boxes.push_back({placement["GholakId"], placement.text("GholakTypeName")});
    box.setChoices(boxes);
    box.selectFirst();
    box.setEnabled(boxes.size() > 1);
    showHolder();
}

void PlacedBoxField::showHolder()
{
    placement_ = box.isEmpty() ? db::Row() : placements::activeOf(id());
    if (placement_) {
        holder.setValue(placement_["TahvilGirandeh"]);
        holder.setColour({});
        address.setValue(
            QStringList{placement_.text("Address"), placement_.text("Phone"), placement_.text("Mobile")}.join("   "));
    } else if (number.isEmpty()) {
        holder.setValue("نام و نام خانوادگي تحویل گیرنده");
        holder.setColour(theme::muted);
        address.setValue("آدرس تحویل گیرنده");
    } else {
        const bool exists = db::exists("Gholak", equals("GholakNo", number.number()));
        holder.setValue(exists ? NoHolderText : "قلکی با این شماره وجود ندارد.");
        holder.setColour(theme::red);
        address.clear();
    }
}
