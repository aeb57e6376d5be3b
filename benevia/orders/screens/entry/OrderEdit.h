#pragma once

#include "donors/screens/shared/DonorField.h"
#include "orders/records/OrderGhabzClass.h"
#include "orders/records/OrderQueries.h"
#include "orders/screens/entry/CeremonyField.h"
#include "receipts/screens/delivery/EntryFields.h"
#include "ui/grid/Grid.h"

/// Takes a donor's order, or changes one. The receipt is stored as a draft with its first product, and each change of
/// its products is stored at once; saving stores the rest.
class TOrderEditForm : public Form {
public:
    struct Input {
        Id OrderEditGhabzId = 0;           ///< 0 for a new receipt.
        bool OrderEditFromDetails = false; ///< Changes go into the log and the orders' history.
    };
    std::optional<Id> result; ///< The receipt, as long as one is stored, however the dialog was closed.

    explicit TOrderEditForm(const Input& input);

private:
    void opened() override;
    void layOut();
    void showOrders(std::optional<Id> current = {});
    void tellCredit() const;
    bool settleNumber();
    bool storeDraft();
    void fillReceipt();

    void openProduct(Id order, Id ofCeremony);
    void addProduct();
    void editProduct();
    void deleteProduct();
    void copyProduct();
    void save();
    void leave();
    void discard();

    const bool OrderEditNewMode;
    const bool OrderEditFromDetails;
    TOrderGhabz Ghabz;
    QString storedCeremonyCaption;

    DonorField donor{this, {.editor = DonorFieldSpec::PersonNew, .actions = {.add = "aNewDonor"}}};
    TextField donorName{
        this, "DonorEdit", {}, {.check = VREditType::TextFarsi, .required = true, .readOnly = true, .stored = false}};
    ContactField phone{this, "TellCombo", "تلفن تماس :", ContactField::Phones, {.column = "Tell"}};
    TextField mobile{this, "MobileEdit", "تلفن همراه :", {.column = "Mobile", .width = 14, .readOnly = true}};
    ContactField address{this, "AddressCombo", "آدرس :", ContactField::Addresses, {.column = "Address"}};

    CeremonyField ceremony{this};
    ReceiptNumberField number{this, "GhabzNoEdit", orderLine()};
    ReceiptDateField date{this, "DatePicker"};
    NumberField serial{this, "SerialEdit", "سريال :", {.column = "OrderGhabzId", .readOnly = true}};
    ComboField channel{this,
                       "NahveSefareshCombo",
                       "نحوه سفارش :",
                       orders::channels(),
                       {.column = "NahveSefareshId", .required = true}};

    Grid grid;
    MoneyLabel fees{this, "SendForHaftehPriceLabel", "هزینه ارسال برای هفته:", {.width = 12, .stored = false}};
    MoneyLabel total{this, "GhabzAmountLabel", "مبلغ کل قبض:", {.width = 14, .stored = false}};
    CheckField courier{this, "PeykCheck", "ارسال پیک", {.column = "Peyk"}};
    TextField comment{this, "CmntEdit", "توضیحات :", {.column = "Cmnt", .length = 4000}};
};
