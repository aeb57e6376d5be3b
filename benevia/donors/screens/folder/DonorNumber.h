#pragma once

#include "ui/patterns/FolderForm.h"

/// The first donor of the first branch.
inline constexpr Id firstDonor = 101;

/// How a box that holds a donor's number steps: keys end in the two digits of their branch.
inline const Stepping donorStepping{"Person", "PersonId", 100, firstDonor};
