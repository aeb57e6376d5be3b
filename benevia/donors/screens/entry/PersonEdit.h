#pragma once

#include "donors/screens/entry/PersonEntry.h"

/// Registers or edits a donor, and closes after the save.
class TPersonEditForm : public PersonEntryForm {
public:
    struct Input {
        Id PersonEditPersonId = 0; ///< 0 for a new donor.
    };
    struct Result {
        Id PersonEditResultId = 0;
        QString PersonEditResultName;
    };
    std::optional<Result> result;

    explicit TPersonEditForm(const Input& input);
};

/// The same with the contacts first and a way on to the folder. Its new donors are active.
class TPersonNewForm : public PersonEntryForm {
public:
    struct Input {
        Id PersonNewPersonId = 0; ///< 0 for a new donor.
    };
    struct Result {
        Id PersonNewResultId = 0;
        QString PersonNewResultName;
    };
    std::optional<Result> result;

    explicit TPersonNewForm(const Input& input);
};
