#pragma once

#include "ui/Form.h"

/// A list of the open streets that have an emptying agent.
class BoxStreetField : public ComboField {
public:
    BoxStreetField(Form* form, const QString& name, const FieldOptions& options);

    /// Adds the button that searches, as Enter does in the empty list. `next` takes the focus after a find.
    void addSearch(Field& next);
    /// Also lists the street where a box stands already, though it may have been closed since.
    void offerAlso(Id street);

private:
    void search(Field& next);
};
