#pragma once

#include "ui/Form.h"

/// The home page.
class TMainMenuForm : public Form {
public:
    TMainMenuForm();
};
