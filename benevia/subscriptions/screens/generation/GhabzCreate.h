#pragma once

#include "receipts/screens/periodic/GenerationPage.h"
#include "receipts/screens/periodic/PeriodChoice.h"
#include "subscriptions/screens/generation/SubscriberField.h"

/// Makes the subscription receipts of a period, and prints them for the agents. A run is made in street order and
/// takes the year's next serials (`Radif`), so it is printed as a range of them.
class TGhabzCreateForm : public GenerationPage {
public:
    TGhabzCreateForm();

private:
    std::vector<Way> ways();
    void offerReactivation();
    void createForRoute();
    void createSingle();
    void createMiscellaneous();
    /// The missing row, after a warning, unless the subscription is active.
    db::Row requireActive(const SubscriberField& field);
    void listReceiptsOf(const db::Row& subscription, int year, const Value& period);
    void pay();

    // GhabzCreatePrints.cpp
    ui::Items printTools();
    void showRange();
    void printRange();
    void printHandOver();
    void announceRange();

    RouteChoice route{this, AgentRole::Collector, "مامور وصول :"};
    PeriodChoice routePeriod{this};
    ComboField routeText{this, "MatnCombo", "متن قبض :", lookups::receiptTexts()};

    SubscriberField single{*this, {}, {.required = true}};
    PeriodChoice singlePeriod{this, {.suffix = "2"}};
    ComboField singleText{this, "MatnCombo2", "متن قبض :", lookups::receiptTexts()};

    SubscriberField extra{*this, "2", {.required = true}};
    YearField extraYear{this, "YearEdit3", "سال : "};
    TextField extraPurpose{this, "BabatEdit", "بابت :", {.required = true, .length = 100}};
    MoneyField extraAmount{this, "AmountEdit", "مبلغ :", {.check = VREditType::Number, .required = true}};
    ComboField extraAgent{
        this, "MamorCombo3", "مامور وصول :", lookups::agents(AgentRole::Collector), {.required = true}};
    ComboField extraText{this, "MatnCombo3", "متن قبض :", lookups::receiptTexts()};

    YearField rangeYear{this, "YearEdit4", "سال :"};
    NumberField rangeStart{this, "RadifAEdit", "از شماره ردیف :"};
    NumberField rangeEnd{this, "RadifBEdit", "تا شماره ردیف :"};
    /// The range that is listed. The prints keep to it, whatever has been typed since.
    Sql listedRange;
};
