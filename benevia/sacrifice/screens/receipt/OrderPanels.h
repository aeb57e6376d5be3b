#pragma once

#include "donors/screens/shared/DonorField.h"
#include "receipts/screens/delivery/EntryFields.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhOrderClass.h"

// The two halves of the order entry. Only the one that is active is enabled, and holds anything.

/// A tick box for an option of a sacrifice, with the fee that it adds.
class OptionBox : public CheckField {
public:
    /// `refusal` is shown, and the tick taken away, when the option has been switched off.
    OptionBox(Form* form, const zebh::Option& option, const QString& caption, const QString& feeCaption,
              const QString& refusal);

    bool isOffered() const { return option.isOffered(); }
    /// Shows the fee for so many animals, or none while the box is not ticked.
    void charge(int animals);
    Rials fee() const { return feeLabel.value().number(); }

    MoneyLabel feeLabel;

private:
    const zebh::Option& option;
};

/// A sacrifice that is paid in money: the purpose, the animals, their price, and the two options.
class RequestPanel {
public:
    RequestPanel(Form* form, const ContactField& donorAddress);

    ui::Item item();
    /// Enables it on the usual purpose, or empties and disables it.
    void setActive(bool active);
    /// Disables the options that are switched off.
    void offerOnlyOpenOptions();
    void show(const TZebhOrder& order);
    void fill(TZebhOrder& order) const;

    /// Takes a share of an aghigheh back. False, after a warning, for an on-site date that is none.
    bool verify();
    /// Proposes the price of the animals unless there is one.
    void completePrice();
    /// The animals and the fees.
    Rials amount() const { return price.amount() + urgent.fee() + onSite.fee(); }
    /// The animals of the purpose that was chosen last.
    const std::vector<Choice>& animals() const { return animal.choices(); }
    void onAmountChange(ui::Handler handler) { amountChanged.add(std::move(handler)); }

    ComboField purpose;
    OptionBox urgent;
    OptionBox onSite;

private:
    void followPurpose();
    void followAnimal();
    void followCount();
    void followOnSite();
    void copyDonorAddress();
    void refuseSharedAghigheh();
    void proposePrice();
    void chargeFees();
    bool isShared() const { return participation.value() == Value(false); }

    Form* form;
    const ContactField& donorAddress;
    ComboField animal{form, "AnimalCombo", "دام :", {}, {.required = true}};
    ComboField participation{
        form, "IsCompleteCombo", "نوع مشارکت :", {{true, "کامل"}, {false, "مشارکتی"}}, {.required = true}};
    SpinField count{form, "NumberEdit", "تعداد  :"};
    MoneyField unitPrice{form, "PriceEdit", "قیمت واحد:", {.readOnly = true}};
    MoneyField price{form, "SumPriceEdit", "مبلغ پرداختی :", {.required = true}};
    ReceiptDateField date{form, "ZebhDatePicker", "تاریخ ذبح :", "ZebhDate"};
    TextField time{form, "ZebhTimeEdit", "زمان ذبح :", {.required = true, .length = 5, .width = 7}};
    CheckField atDonorAddress{form, "DonorAddressCheck", "ذبح در آدرس دهشمند"};
    TextField address{form, "ZebhAddressEdit", "آدرس ذبح :", {.required = true, .length = 200}};
    QWidget* panel = nullptr;
    ui::Hook amountChanged;
};

/// Meat that is handed over: its kind, how much, and what it is worth.
class MeatPanel {
public:
    explicit MeatPanel(Form* form);

    ui::Item item();
    /// Enables it on the first of `kinds`, or empties and disables it.
    void setActive(bool active, const std::vector<Choice>& kinds);
    void show(const TZebhOrder& order, Rials amount);
    void fill(TZebhOrder& order) const;

    Rials amount() const { return worth.amount(); }
    void onAmountChange(ui::Handler handler) { worth.onChange(std::move(handler)); }

private:
    ComboField kind;
    ComboField unit;
    NumberField quantity;
    MoneyField worth;
    QWidget* panel = nullptr;
};
