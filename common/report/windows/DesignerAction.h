#pragma once

#include "report/windows/Output.h"
#include "ui/Form.h"

/// An action of `form` that opens a template file in the designer.
inline Action& designerAction(Form& form, ActionSpec spec, const QString& file)
{
    spec.icon = "document-edit-sign";
    return form.action(std::move(spec), [file] { report::design(file); });
}
