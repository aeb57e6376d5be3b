#pragma once

#include "orders/records/OrderClass.h"
#include "ui/Form.h"

inline constexpr auto KnownGiverText =
    "دراین مراسم قبلا این اهدا کننده ثبت شده است لطفا برای جلوگیری از سفارشات تکراری دقت نمایید";

/// Adds one product to an order receipt, or changes one. The result is the saved order's key.
class TAddProductToOrderForm : public Form {
public:
    struct Input {
        Id AddProductOrderId = 0; ///< 0 for a new order.
        Id AddProductGhabzId = 0;
        Id AddProductCeremonyId = 0;
        QString AddProductDonorName = {}; ///< The giver that a new order starts with.
        bool AddProductSendSms = false;
        bool OrderEditFromDetails = false;
    };
    std::optional<Id> result;

    explicit TAddProductToOrderForm(const Input& input);

private:
    void opened() override;
    void offerProducts();
    void proposePrice();
    bool warnOfKnownGiver();
    void save();

    const Input input;
    const bool AddProductNewMode;
    TOrder openedOrder; ///< As the form shows it, to which a save compares it.
    Id ownProduct = 0;
    QString checkedGiver;

    ComboField type{this, "ProductTypeCombo", "نوع کالا:", {}, {.required = true, .stored = false}};
    ComboField product{this, "ProductCombo", "کالا:", {}, {.column = "ProductId", .required = true}};
    // A companion order holds 0.
    MoneyField price{
        this, "ProductPriceEdit", "قیمت:", {.column = "ProductPrice", .check = VREditType::Number, .required = true}};
    TextField giver{this, "EhdakonandehEdit", "اهداکننده:", {.column = "PersonName", .required = true, .length = 200}};
    TextField addressee{this, "ArzeTasliatBeEdit", "عرض تسلیت به:", {.column = "ArzeTasliatBe", .length = 200}};
    CheckField seventhDay{this, "SendForHaftehCheck", "ارسال تاج گل برای مراسم هفتم", {.column = "SendForHafteh"}};
};
