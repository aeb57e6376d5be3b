#pragma once

#include "donors/screens/shared/DonorField.h"

/// Registers new subscriptions. One that is registered is changed in its folder.
class TEshterakEditForm : public Form {
public:
    TEshterakEditForm();

private:
    void offerExisting();
    /// The new subscription; 0 when nothing was stored, and the user has been told.
    Id save();
    void saveAndGoOn();
    void saveAndClose();

    DonorField donor;
    DateField date;
    /// A save may wait, for the welcome message for one, and the donor's other subscriptions would meanwhile include
    /// the one that it has stored.
    bool saving = false;
};
