#pragma once

#include "ui/patterns/Pickers.h"

/// Any period type, the hidden ones too. The result is the `SelectedEshterakTypeId`.
class TEshterakTypeSelectForm : public ComboPicker {
public:
    TEshterakTypeSelectForm();
};

/// An active collector. The result is the `SelectedEshterakMamorId`.
class TEshterakMamorSelectForm : public ComboPicker {
public:
    TEshterakMamorSelectForm();
};
