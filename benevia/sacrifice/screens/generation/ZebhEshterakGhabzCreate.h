#pragma once

#include "receipts/screens/periodic/GenerationPage.h"
#include "sacrifice/screens/generation/RunPeriod.h"

/// Makes the sacrifice receipts of a period, for one deliverer or one subscription, and prints a range of them.
class TZebhEshterakGhabzCreateForm : public GenerationPage {
public:
    TZebhEshterakGhabzCreateForm();

private:
    std::vector<Way> ways();
    void createForRoute();
    void showSubscriber();
    void createSingle();

    // ZebhEshterakGhabzPrints.cpp
    ui::Items rangeLine();
    ui::Items printTools();
    void showRange();
    void printReceipts();
    void printHandOver();
    void printList();

    RouteChoice route{this, AgentRole::Deliverer, "مامور  :"};
    RunPeriod routePeriod{this};

    NumberField subscription{this, "EshterakEdit", "ش اشتراك :"};
    ValueLabel subscriber{this, "Subscriber", "نام و نام خانوادگي مشترك"};
    RunPeriod singlePeriod{this, "2"};

    NumberField rangeStart{this, "GhabzNoStartEdit", "شماره قبض از"};
    NumberField rangeEnd{this, "GhabzNoEndEdit", "تا"};
    /// The numbers that are listed. The prints keep to them, whatever has been typed since.
    Sql listedRange;
    bool listedHasBothEnds = false;
};
