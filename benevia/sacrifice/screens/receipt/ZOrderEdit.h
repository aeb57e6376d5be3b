#pragma once

#include "sacrifice/records/ZebhGhabzClass.h"
#include "sacrifice/screens/receipt/OrderPanels.h"

/// Takes one sacrifice order as a draft receipt with its line, or changes such a draft.
class TZOrderEditForm : public Form {
public:
    struct Input {
        Id ZOrderEditGhabzId = 0; ///< 0 for a new order.
    };
    std::optional<Id> result; ///< The receipt that was saved.

    explicit TZOrderEditForm(const Input& input);

private:
    void opened() override;
    bool mayClose() override;
    void layOut();
    void showDraft();
    void chooseKind(bool handsOverMeat);
    Rials amount() const { return isMeat.isChecked() ? meat.amount() : request.amount(); }
    void save();
    void fillRecords();

    const bool ZOrderEditNewMode;
    TZebhGhabz receipt;
    TZebhOrder order;

    DonorField donor{this,
                     {.editor = DonorFieldSpec::PersonNew,
                      .actions = {"aSearchdonor", "aNewDonor", "aDonorEdit"},
                      .addsWhenNotFound = false}};
    TextField donorName{this, "DonorEdit", {}, {.required = true, .readOnly = true}};
    ContactField phone{this, "TellCombo", "تلفن تماس :", ContactField::Phones, {.column = "Tell"}};
    TextField mobile{this, "MobileEdit", "تلفن همراه :", {.column = "Mobile", .readOnly = true}};
    ContactField address{this, "AddressCombo", "آدرس :", ContactField::Addresses, {.column = "Address"}};
    ReceiptDateField date{this, "DatePicker"};
    ReceiptNumberField number{this, "GhabzNoEdit", sacrificeLine(), ReceiptNumberField::Unique::InAllBranches};

    CheckField isRequest{this, "IsNotLiveCheck", "درخواست ذبح (وجه نقد)"};
    RequestPanel request{this, address};
    CheckField isMeat{this, "IsLiveCheck", "تحویل گوشت"};
    MeatPanel meat{this};

    TextField comment{this, "GhabzCmntEdit", "توضیحات :", {.column = "Cmnt", .length = 4000}};
    CheckField courier{this, "PeykCheck", "ارسال پیک", {.column = "Peyk"}};
    MoneyLabel total{this, "GhabzAmountLabel", "مبلغ کل قبض:"};
};
