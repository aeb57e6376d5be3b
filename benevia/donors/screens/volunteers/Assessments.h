#pragma once

#include "ui/Form.h"

/// The five lists by which a volunteer is assessed.
struct Assessments {
    Assessments(Form* form, bool required);

    ComboField family;
    ComboField social;
    ComboField cultural;
    ComboField cover;
    ComboField financial;
};
