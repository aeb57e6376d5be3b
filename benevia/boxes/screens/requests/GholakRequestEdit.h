#pragma once

#include "boxes/records/Requests.h"
#include "boxes/screens/pickers/BoxStreetField.h"
#include "donors/screens/shared/DonorField.h"

/// Registers a donor's requests for an emptying, for new boxes or for both, or corrects one request.
class TGholakRequestEditForm : public Form {
public:
    struct Input {
        Id GholakRequestEditId = 0;       ///< 0 for new requests.
        Id GholakRequestEditGholakNo = 0; ///< The box that it names, which is not its own duplicate.
    };

    explicit TGholakRequestEditForm(const Input& input);

private:
    void opened() override;
    bool asksForNewBox() const;
    bool asksForEmptying() const;
    void showFieldsOfKind();

    void lookUpBox();
    void searchBox();
    void takeBox(Id number, Id type, Id itsStreet);
    void proposeAgent();

    requests::Box boxToEmpty();
    bool isDuplicate(const requests::Box& box) const;
    void save();

    Input input;
    db::Row request; ///< The missing row for new ones.

    ComboField kind;
    DonorField donor{this};
    ComboField newType;
    NumberField count{this, "NumberEdit", "تعداد :", {.length = 3, .stored = false}};
    NumberField boxNumber{this, "GholakNoEdit", "شماره قلک :", {.readOnly = true, .stored = false}};
    ComboField emptiedType;
    BoxStreetField street{this, "StreetCombo", {.column = "StreetId"}};
    ComboField reporter;
    ComboField agent;
    TextField recipient{this, "TahvilGirandehEdit", "تحویل گیرنده :", {.column = "TahvilGirandeh", .length = 100}};
    ContactField address{this, "AddrCombo", "آدرس  :", ContactField::Addresses, {.column = "Address"}};
    ContactField phone{this, "PhoneCombo", "تلفن تماس :", ContactField::Phones, {.column = "Phone"}};
    ContactField mobile{this, "MobileCombo", "تلفن همراه :", ContactField::Mobiles, {.column = "Mobile"}};
    DateField date{this, "SolarDatePicker1", "تاریخ ثبت:", {.column = "SabtDate", .required = true}};
    TextField comment{this, "CmntEdit", "توضیحات :", {.column = "Comment", .length = 150}};
};
