#pragma once

#include "boxes/screens/pickers/BoxStreetField.h"
#include "donors/screens/shared/DonorField.h"

/// Places a box with a donor. The result is the `TahvilGholakGholakId`: the box that was placed.
class TTahvilGholakForm : public Form {
public:
    struct Input {
        Id TahvilGholakRequestId = 0; ///< A request to fill the form from.
    };
    std::optional<Id> result;

    explicit TTahvilGholakForm(const Input& input);

private:
    void opened() override;
    void fillFrom(const db::Row& request);
    void listBoxes();
    void vetBox();
    bool freeBox();
    void save();

    Id requestId;
    Id refusedBox = 0; ///< One that the user chose to leave with its holder.

    NumberField number{this, "GholakNo", "ش قلک :", {.required = true, .stored = false}};
    ComboField box{this, "GholakId", "نوع :", {}, {.required = true, .stored = false}};
    DonorField donor{this, {.options = {.required = true, .stored = false}}};
    TextField recipient{this, "TahvilGirandeh", "تحویل گیرنده :", {.length = 100}};
    ContactField phone{this, "Phone", "تلفن :", ContactField::Phones};
    ContactField mobile{this, "Mobile", "تلفن همراه :", ContactField::Mobiles};
    ContactField address{this, "Address", "آدرس :", ContactField::Addresses};
    DateField date{this, "SabtDate", "تاریخ ثبت :", {.check = VREditType::Date, .required = true}};
    BoxStreetField street{this, "StreetId", {.required = true}};
    ComboField schedule;
    ComboField agent;
    TextField comment{this, "Comment", "توضیحات :", {.length = 150}};
};
