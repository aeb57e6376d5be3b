#pragma once

#include "ui/Form.h"

/// Chooses a placed box by the number on it, and by its type where several bear that number. Shows who holds it.
class PlacedBoxField {
public:
    /// `suffix` ends the names of a form's second one.
    PlacedBoxField(Form& form, const QString& suffix = {});

    /// 0 while none is chosen.
    Id id() const { return box.id(); }
    /// The box's row of `placements::details`, or the missing row.
    const db::Row& placement() const { return placement_; }
    /// Runs after another box, or none, was chosen.
    void onChosen(ui::Handler handler) { chosen.add(std::move(handler)); }

    /// Chooses the first box that the donor holds, or none.
    void chooseHeldBy(Id donor);
    /// Without running onChosen().
    void clear();

    ui::Item item() { return ui::Row{number, ui::Grow(box)}; }
    ui::Item holderItem() { return ui::Row{holder, ui::Grow(address)}; }

    NumberField number;

private:
    void offer(const db::Table& placements);
    void showHolder();

    ComboField box;
    ValueLabel holder;
    ValueLabel address;
    db::Row placement_;
    ui::Hook chosen;
};
