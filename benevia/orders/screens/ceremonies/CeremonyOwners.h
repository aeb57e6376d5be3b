#pragma once

#include "ui/patterns/Pickers.h"

/// The name of a deceased or a host. The result is the saved owner's key.
class TNewCeremonyOwnerForm : public Form {
public:
    struct Input {
        Id CeremonyOwnerEditId = 0; ///< 0 for a new one.
    };
    std::optional<Id> result;

    explicit TNewCeremonyOwnerForm(Input input);

private:
    void opened() override;
    void save();

    Input input;
    TextField name{this, "CeremonyOwnerName", "نام :", {.required = true, .length = 50}};
};

/// Finds an owner by name, and offers to record a name that it does not find. The result is the
/// `SelectedCeremonyOwnerId`.
class TCeremonyOwnerSearchForm : public GridPicker {
public:
    TCeremonyOwnerSearchForm();

private:
    Sql statement(const QString& text) const override;
    void takeTypedName();
};
