#pragma once

#include "ui/Form.h"

/// Enters or changes a product of the catalogue. The result is the saved product's key.
class TProductEditForm : public Form {
public:
    struct Input {
        Id ProductEditProductId = 0; ///< 0 for a new one.
    };
    std::optional<Id> result;

    explicit TProductEditForm(Input input);

private:
    void opened() override;
    void save();

    Input input;
    TextField name{this, "ProductName", "نام:", {.check = VREditType::TextFarsi, .required = true, .length = 50}};
    ComboField type{this, "ProductTypeId", "نوع:", {}, {.required = true}};
    MoneyField price{this, "Price", "قیمت:", {.check = VREditType::Number, .required = true}};
    CheckField active{this, "ProductState", "فعال"};
    NumberField place{this, "OrderId", "ش ترتیب :", {.required = true, .length = 9}};
};
