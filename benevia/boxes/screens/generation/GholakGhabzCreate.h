#pragma once

#include "boxes/records/GholakLib.h"
#include "boxes/screens/generation/PlacedBoxField.h"
#include "receipts/screens/periodic/GenerationPage.h"
#include "receipts/screens/periodic/PeriodChoice.h"

/// Makes the box receipts of a period, and prints them for the agents. A run takes the year's next serials (`Radif`),
/// which then stand ready on the printing tab.
class TGholakGhabzCreateForm : public GenerationPage {
public:
    TGholakGhabzCreateForm();

private:
    std::vector<Way> ways();
    void offerStreets();
    /// Empty while no street is chosen.
    Sql onChosenStreet() const;
    void linkSingleFields();
    /// The receipts that the inputs of the way in view describe.
    void listMade();
    void createForRoute();
    void createSingle();
    void createMiscellaneous();

    // GholakGhabzCreatePrints.cpp
    ui::Items printTools();
    Sql range() const;
    /// False while an end of the range is missing.
    bool showRange();
    void proposeRange(int year, Id first, int receipts);
    void printRange();

    static PeriodChoiceSpec schedules(const QString& suffix, const QString& yearName);

    ComboField routeAgent{this, "MamorCombo", "مامور تخلیه :", TGholakLib::CreateMamorList(), {.required = true}};
    ComboField routeStreet{this, "StreetCombo", "خيابان :"};
    PeriodChoice routePeriod{this, schedules("", "YearEdit")};
    ComboField routeText{this, "MatnCombo", "متن قبض :", TGholakLib::CreateMatnList()};

    PlacedBoxField single{*this};
    NumberField donor{this, "personIdEdit", "ش دهشمند :"};
    PeriodChoice singlePeriod{this, schedules("2", "YearEdit102")};
    ComboField singleAgent{this, "MamorCombo2", "مامور تخلیه :", TGholakLib::CreateMamorList(), {.required = true}};
    ComboField singleText{this, "MatnCombo2", "متن قبض :", TGholakLib::CreateMatnList(), {.required = true}};
    ComboField singleState{
        this, "GholakGhabzStateCombo", "وضعیت :", TGholakLib::CreateGholakGhabzStateList(), {.required = true}};

    PlacedBoxField extra{*this, "2"};
    MoneyField extraAmount{this, "AmountEdit", "مبلغ :", {.check = VREditType::Number, .required = true}};
    TextField extraPurpose{this, "BabatEdit", "بابت :", {.required = true}};
    DateField extraDate{this, "TakhliehDateEdit", "تاریخ تخلیه :", {.check = VREditType::Date, .required = true}};
    YearField extraYear{this, "YearEdit103", "سال :"};
    ComboField extraAgent{this, "MamorCombo3", "مامور تخلیه :", TGholakLib::CreateMamorList(), {.required = true}};
    ComboField extraText{this, "MatnCombo3", "متن قبض :", TGholakLib::CreateMatnList(), {.required = true}};

    YearField rangeYear{this, "YearEdit2", "سال :"};
    NumberField rangeStart{this, "RadifAEdit", "از شماره ردیف :"};
    NumberField rangeEnd{this, "RadifBEdit", "تا شماره ردیف :"};
};
