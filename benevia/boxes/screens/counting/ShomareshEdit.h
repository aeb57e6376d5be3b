#pragma once

#include "boxes/records/BoxCount.h"
#include "ui/Form.h"

/// Takes the count of one receipt's box. It writes nothing: `countReceipt` does both.
class TShomareshEditForm : public Form {
public:
    struct Input {
        Id ShomareshEditGhabzId = 0;
    };
    std::optional<BoxCount> result;

    explicit TShomareshEditForm(const Input& input);

private:
    void opened() override;
    void addUp();
    void confirmCount();

    Id receipt;
    ValueLabel serial{this, "Radif", "ردیف قبض : "};
    ValueLabel number{this, "GholakGhabzId", "شماره قبض : "};
    ValueLabel box{this, "GholakId", "سریال قلک : "};
    DateField date{this, "DateEdit", "تاريخ شمارش :", {.check = VREditType::Date, .required = true}};
    MoneyField notes{this, "EskenasEdit", "مبلغ اسکناس:"};
    MoneyField coins{this, "KhordEdit", "مبلغ پول خرد :"};
    MoneyField damaged{this, "ZayeatEdit", "مبلغ پول ضایعات :"};
    MoneyField total{this, "AmountEdit", "جمع کل مبلغ :", {.readOnly = true}};
    MemoField comment{this, "CmntEdit", "توضيحات :"};
};

/// Asks for the count and records it; a counted receipt is counted again. Explains a refusal, and is refused without
/// a message when the user cancels.
Outcome countReceipt(const TGholakGhabz& receipt);
