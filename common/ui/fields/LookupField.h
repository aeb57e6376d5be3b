#pragma once

#include "ui/fields/ChoiceFields.h"

/// A list for things too many to offer: it holds the one that a search or an entry dialog has answered.
class LookupField : public ComboField {
public:
    LookupField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    /// Makes this the only item, and chooses it.
    void hold(Id key, const QString& text);
    /// Adds the action as a button, and gives it Enter while nothing is chosen.
    LookupField& searchesWith(Action& search);
};
