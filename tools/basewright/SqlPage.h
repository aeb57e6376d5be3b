#pragma once

#include "ui/Form.h"

namespace basewright {

/// The page "Run SQL Query": runs whatever the administrator types or loads.
ui::Item sqlPage(Form& form);

} // namespace basewright
