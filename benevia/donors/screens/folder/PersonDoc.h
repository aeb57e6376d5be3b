#pragma once

#include "donors/screens/account/AccountTabs.h"
#include "donors/screens/folder/ClassificationTab.h"
#include "donors/screens/shared/CallsTab.h"
#include "donors/screens/shared/DonorPages.h"
#include "ui/patterns/FolderForm.h"

/// The donor folder: all that is known of one donor.
class TPersonDocForm : public FolderForm {
public:
    struct Input {
        Id PersonDocPersonId = lastShown; ///< 0 for the first donor.
    };

    explicit TPersonDocForm(const Input& input);

private:
    db::Row read(Id key) override;
    void display() override;
    ui::Item messagesTab();
    void switchState();

    /// The menu opens the folder where it was left.
    static inline Id lastShown = 0;

    ValueLabel name{this, "FamilyLabel", "نام و نام خانوادگي : ", {.stored = false}};
    ValueLabel state{this, "StateLabel", {}, {.stored = false}};
    DonorPages pages;
    ClassificationTab classification{this};
    AccountTabs accountTabs{this};
    Grid messages;
    Grid history;
    CallsTab calls{this, "Person"};
};
