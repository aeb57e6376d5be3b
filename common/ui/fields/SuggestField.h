#pragma once

#include "ui/fields/TextFields.h"

/// Any text, with a list of the usual ones on its button or Alt+Down. Down and Up step through them.
class SuggestField : public TextField {
public:
    SuggestField(Form* form, const QString& name, const QString& caption, const QStringList& suggestions,
                 const FieldOptions& options = {});

    void setSuggestions(const QStringList& texts) { suggestions = texts; }

private:
    void step(int by);

    QStringList suggestions;
};
