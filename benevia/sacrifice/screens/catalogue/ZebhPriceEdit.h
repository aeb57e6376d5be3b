#pragma once

#include "ui/Form.h"

/// The price of one animal for one purpose.
class TZebhPriceEditForm : public Form {
public:
    struct Input {
        Id ZebhPriceEditId = 0; ///< 0 for a new price.
    };

    explicit TZebhPriceEditForm(const Input& input);

private:
    void opened() override;
    void refuseUnfitAnimal();
    void save();

    const Id priceId;
    ComboField purpose;
    ComboField animal;
    MoneyField price{this, "PriceEdit", "قیمت :", {.column = "BabatAnimalPrice", .required = true}};
};
