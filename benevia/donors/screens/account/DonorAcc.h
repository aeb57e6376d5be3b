#pragma once

#include "ui/Form.h"
#include "ui/grid/Grid.h"

/// What a donor has paid, and in which lines he takes part.
class TDonorAccForm : public Form {
public:
    struct Input {
        Id DonorAccPersonId = 0; ///< 0 for the first donor.
    };

    explicit TDonorAccForm(const Input& input);

private:
    void opened() override { showDonor(); }
    void showDonor();

    NumberField number{this, "NumberEdit", "ش دهشمند :"};
    ValueLabel name{this, "FamilyLabel", "نام و نام خانوادگي : "};
    Grid payments;
    ValueLabel roles{this, "RolesLabel", {}, {.lines = 2}};
};
