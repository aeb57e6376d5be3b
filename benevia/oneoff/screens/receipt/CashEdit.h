#pragma once

#include "donors/screens/shared/DonorField.h"
#include "oneoff/records/CashEntry.h"
#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/receipt/PurposeField.h"
#include "receipts/screens/delivery/EntryFields.h"
#include "ui/fields/SuggestField.h"

/// Enters a one-off receipt as a draft, or changes a draft.
class TCashEditForm : public Form {
public:
    struct Input {
        Id CashEditCashId = 0; ///< 0 for a new receipt.
    };
    std::optional<Id> result; ///< The receipt that was saved.

    explicit TCashEditForm(const Input& input);

private:
    void opened() override;
    void layOut();
    void showDraft();
    bool isMoney() const { return kind.value().flag(); }
    void followKind();
    void spellAmount();
    void refuseTakenNumber();
    void askAccountDetails(const ComboField& chosen);
    void save();
    void store();
    void fillReceipt();

    const bool CashEditNewMode;
    TCash receipt;

    ReceiptNumberField number{this, "RzEdit1", oneOffLine()};
    ReceiptDateField date{this, "DateEdit"};
    NumberField serial{this, "CashIdEdit", "سريال :", {.column = "CashId", .readOnly = true}};
    DonorField donor{this};
    TextField giver{
        this, "EhdakonandehEdit", "اهدا کننده :", {.column = "Ehdakonandeh", .required = true, .length = 100}};
    ContactField phone{this, "TellCombo", "تلفن تماس :", ContactField::Phones, {.column = "Tell"}};
    ContactField mobile{this, "MobileCombo", "تلفن همراه :", ContactField::Mobiles, {.column = "Mobile"}};
    ContactField address{this, "AddrCombo", "آدرس :", ContactField::Addresses, {.column = "Address"}};
    RadioField kind{this, "PriceRadio", "نوع :", {{1, "نقدی"}, {0, "غیرنقدی"}}, {.column = "Price"}};

    MoneyField amount{this, "PriceEdit", "مبلغ :", {.required = true}};
    ValueLabel amountInWords{this, "Label28", "به حروف :", {.lines = 2}};
    ComboField account{this, "HesabCombo", "حساب :", cash::accounts(), {.required = true}};
    PurposeField purpose{this, account};

    ComboField goodsGroup{this, "KalaGroupCombo", "گروه کالا :", cash::goodsGroups(), {.required = true}};
    ComboField goods{this, "KalaCombo", "کالا :", {}, {.required = true}};
    NumberField count{this, "NumberEdit", "تعداد  :", {.required = true, .length = 9}};
    SuggestField unit{this, "VahedCombo", "واحد :", cash::units(), {.required = true, .length = 20}};
    ComboField goodsAccount{this, "HesabCombo2", "حساب :", cash::accounts(), {.required = true}};
    MoneyField goodsValue{this, "PriceEdit2", "معادل ریالی :", {.required = true}};

    TextField comment{this, "CmntEdit", "توضیحات :", {.column = "Cmnt", .length = 4000}};
    ComboField receiver{
        this, "GirandehCombo", "گیرنده :", cash::receivers(), {.column = "GirandehId", .required = true}};
    CheckField courier{this, "PeykCheck", "ارسال پیک", {.column = "Peyk"}};
    QWidget* moneyPanel = nullptr;
    QWidget* goodsPanel = nullptr;
};
