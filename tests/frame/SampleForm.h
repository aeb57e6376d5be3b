#pragma once

#include "ui/Form.h"
#include "ui/Tabs.h"

/// A form with one of everything, on which the kit is tested.
class TSampleForm : public Form {
public:
    struct Input {
        Id SampleId = 0;
    };
    std::optional<Id> result;

    explicit TSampleForm(Input input);

    NumberField id{this, "PersonId", "ش دهشمند :"};
    ValueLabel fullName{this, "FullName", ""};
    YearField year{this, "Year", "سال :"};
    TextField name{this, "Name", "نام :", {.check = VREditType::TextFarsi, .required = true, .length = 10}};
    PasswordField password{this, "Password", "كلمه عبور :"};
    DigitsField mobile{this, "Mobile", "تلفن همراه :", {.check = VREditType::Mobile}};
    MoneyField amount{this, "Amount", "مبلغ اشتراك :"};
    DecimalField weight{this, "Weight", "وزن :"};
    DateField date{this, "Date", "تاریخ ثبت :"};
    TimeField time{this, "Time", "ساعت :"};
    ComboField branch{this, "BranchId", "شعبه :", Sql("SELECT BranchId, BranchName FROM Branch ORDER BY BranchId")};
    RadioField sex{this, "Sex", "جنسیت :", {{1, "آقا"}, {0, "خانم"}}};
    CheckField courier{this, "Peyk", "ارسال پیک"};
    TextField address{this, "Address", "آدرس :", {.readOnly = true}};
    MemoField comment{this, "Cmnt", "توضيحات :", {.length = 20, .lines = 2}};
    MoneyLabel total{this, "Total", "جمع كل :"};
    Tabs tabs{this};

    /// The actions and loaders that have run.
    QStringList ran;
};
