#pragma once

#include "receipts/screens/delivery/EntryFields.h"
#include "ui/Layout.h"

inline constexpr auto WrongTermsText = "اطلاعات وارد شده دارای خطا میباشد";

/// What the entry of a subscription asks for and its folder can change.
class SubscriptionTerms {
public:
    explicit SubscriptionTerms(Form* form);

    /// The period, the purpose, the animals and their price, in a card.
    ui::Item sacrificeCard();
    /// A row of `zebh::subscriptions`. The missing row empties the fields, and leaves one animal.
    void load(const db::Row& subscription);
    /// Checks these fields and `more`. False, after a message, when one is wrong.
    bool verify(const FieldSet& more = {});

    TextField giver;
    ReceiptDateField date;
    ComboField type;
    ComboField purpose;
    ComboField animal;
    SpinField count;
    MoneyField price;
    ComboField street;
    TextField comment;

    const FieldSet all{&giver, &date, &type, &purpose, &animal, &count, &price, &street, &comment};

private:
    void showTotal();

    MoneyField total;
};
