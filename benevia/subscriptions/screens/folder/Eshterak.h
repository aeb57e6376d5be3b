#pragma once

#include "donors/screens/shared/CallsTab.h"
#include "subscriptions/screens/folder/EshterakInfoTab.h"

/// The subscriber folder: one subscription with its receipts, payments, changes and calls.
class TEshterakForm : public FolderForm {
public:
    struct Input {
        Id EshterakDocId = 0;
    };

    explicit TEshterakForm(const Input& input);

private:
    db::Row read(Id key) override;
    void display() override;
    Id donorId() const { return record().number("PersonId"); }

    void addDonorButtons();
    void showSubscriptionOf(Id donor);
    void toggleState();

    // The lists, in EshterakTabs.cpp.
    Tabs::Tab receiptsTab();
    Tabs::Tab ledgerTab();
    Tabs::Tab changesTab();
    Tabs::Tab callsTab();
    /// Empties the list while no subscription is shown.
    void fill(Grid& list, const Sql& rows);
    /// Whose rows of which year a print lists.
    QString subject() const;

    ValueLabel donorName{this, "NameLabel", {}};
    NumberField donorBox{this, "DonorIdEdit", "ش دهشمند :", {.hint = "بعد از تغییر کلید Enter بزنید"}};
    YearField year{this, "YearEdit", "سال : "};
    EshterakInfoTab details{this, number};
    CallsTab calls{this, "Eshterak"};
};
