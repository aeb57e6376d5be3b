#pragma once

#include "ui/Form.h"

/// The answer sheet of one call to a subscriber.
class TArzyabyEditForm : public Form {
public:
    struct Input {
        Id ArzyabyEditId = 0;    ///< The survey to change; 0 begins a new one.
        Id ArzyabyEditRefId = 0; ///< The subscription to show.
    };
    std::optional<Id> result; ///< The survey saved last.

    explicit TArzyabyEditForm(const Input& input);

private:
    bool ArzyabyEditNewMode() const { return input.ArzyabyEditId == 0; }
    ComboField& question(const QString& name, const QString& caption);
    ui::Item subscriptionPanel();

    void opened() override;
    void load();
    void showSubscription(const db::Row& row);
    bool save();
    void beginNext();

    Input input;
    db::Row subscription;

    NumberField code;
    ValueLabel lastSurvey;
    ValueLabel status;
    QWidget* statusBox = nullptr;
    std::vector<Field*> subscriptionLabels;

    DateField date;
    MoneyField amount;
    ComboField periodType;
    std::vector<Field*> questions;
    ComboField& callResult;
    ComboField& acquaintance;
    ComboField& conduct;
    ComboField& visits;
};
