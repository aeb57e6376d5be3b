#pragma once

#include "ui/Form.h"

/// A subscription's number, with buttons that find it by its donor and open its folder, and its giver beside it.
class SubscriberField {
public:
    /// `suffix` ends the names of a form's second one; `options` are those of the number.
    SubscriberField(Form& form, const QString& suffix = {}, const FieldOptions& options = {});

    /// The subscription's row, also if it is deleted; the missing row when there is none.
    const db::Row& subscription() const { return found; }
    /// Reads it again. If its state or its type has changed, that counts as a change of the number.
    void refresh();
    ui::Item item() { return ui::Row{number, ui::Grow(giver)}; }

    NumberField number;

private:
    void read();
    void search();

    ValueLabel giver;
    db::Row found;
};
