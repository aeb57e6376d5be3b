#pragma once

#include "ui/patterns/Filters.h"

// `donorColumn` is where the list's rows hold their donor: "Cash.PersonId".

/// "DonorGroup": the donor is a member of the chosen group.
Filter& addDonorGroupFilter(Filters& filters, const QString& donorColumn);
/// "DonorTag": the donor carries the chosen tag.
Filter& addDonorTagFilter(Filters& filters, const QString& donorColumn);
