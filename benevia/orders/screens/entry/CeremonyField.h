#pragma once

#include "ui/fields/LookupField.h"

/// The ceremony of an order receipt, with buttons to find (Ctrl+F), enter (Ctrl+N) and edit (Ctrl+E) one. Its text
/// becomes the receipt's purpose.
class CeremonyField : public LookupField {
public:
    explicit CeremonyField(Form* form);

private:
    void take(std::optional<Id> ceremony);
    void edit();
};
