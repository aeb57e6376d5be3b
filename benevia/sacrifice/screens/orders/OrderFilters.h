#pragma once

#include "ui/patterns/Filters.h"

/// The time of an on-site sacrifice. It is free text, which matches whichever digits the keyboard gives.
Filter& addSacrificeTimeFilter(Filters& filters);
