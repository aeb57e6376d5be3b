#pragma once

#include "ui/Form.h"

/// Enters what a volunteer has done in one project. The result is that project.
class TVolunteerProjehForm : public Form {
public:
    struct Input {
        Id VolunteerProjehPersonId = 0;
        Id project = 0; ///< Whose row is edited; 0 for a new row.
    };
    std::optional<Id> result;

    explicit TVolunteerProjehForm(const Input& input);

private:
    void opened() override;
    void save();

    Input input;
    ComboField project;
};
