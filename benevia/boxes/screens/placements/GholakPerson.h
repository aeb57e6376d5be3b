#pragma once

#include "boxes/records/GholakPersonClass.h"
#include "boxes/screens/pickers/BoxStreetField.h"
#include "donors/records/PersonClass.h"
#include "ui/grid/Grid.h"

/// Corrects a placement and its donor's name, and shows what was changed before.
class TGholakPersonForm : public Form {
public:
    struct Input {
        Id GholakPersonId = 0;
    };

    explicit TGholakPersonForm(const Input& input);

private:
    enum class Typing { Kept, Dropped };

    void opened() override;
    ui::Item details();
    void load(Typing typing);
    void showState();
    void save();
    void chooseContacts();
    void renumber();

    Id key;
    db::Row placement;
    // As the fields were filled, to which they save.
    std::optional<TGholakPerson> held;
    TPerson holderRecord{db::Row()};
    QWidget* header;
    Grid changes;

    ValueLabel boxNumber{this, "GholakNo", "شماره قلک : "};
    ValueLabel boxType{this, "GholakTypeName", "نوع قلک : "};
    ValueLabel holder{this, "PersonIdLabel", "شماره دهشمند :", {.column = "PersonId"}};

    NumberField donor{this, "PersonId", "ش دهشمند :", {.required = true}};
    TextField name{this, "Name", "نام :", {.check = VREditType::TextFarsi, .required = true, .length = 50}};
    TextField family{
        this, "Family", "نام خانوادگي :", {.check = VREditType::TextFarsi, .required = true, .length = 50}};
    TextField father{this, "FatherName", "نام پدر :", {.check = VREditType::TextFarsi, .length = 50}};
    TextField recipient{
        this, "TahvilGirandeh", "تحویل گیرنده :", {.check = VREditType::TextFarsi, .required = true, .length = 100}};
    ComboField schedule;
    BoxStreetField street{this, "StreetId", {.required = true}};
    DecimalField place{this, "StreetRadif", "ردیف خیابان :"};
    DigitsField phone{this, "Phone", "تلفن :", {.check = VREditType::Tel, .readOnly = true}};
    DigitsField mobile{this, "Mobile", "تلفن همراه :", {.check = VREditType::Mobile, .readOnly = true}};
    TextField address{this, "Address", "آدرس  :", {.required = true, .readOnly = true}};
    TextField comment{this, "Comment", "توضيحات :", {.length = 150}};
    ComboField agent;
    ValueLabel placedOn{this, "SabtDate", "تاريخ ثبت :"};

    ValueLabel removedOn{this, "HazfDate", "تاريخ حذف :"};
    ValueLabel removedBy{this, "MamorHazf", "مامور حذف :"};
    ValueLabel removedFor{this, "HazfTypeName", "دليل حذف :"};
};
