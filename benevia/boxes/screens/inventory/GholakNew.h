#pragma once

#include "ui/Form.h"

/// Registers a box or a range of boxes, or corrects a box's comment.
class TGholakNewForm : public Form {
public:
    struct Input {
        Id GholakNewGholakId = -1; ///< The box to correct; -1 registers.
    };

    explicit TGholakNewForm(const Input& input);

private:
    void opened() override;
    bool registers() const { return box <= 0; }
    void proposeNumber();
    void save();
    Outcome add(Id boxNumber) const;
    bool addOne();
    bool addRange();

    Id box;
    ComboField type;
    ComboField state;
    NumberField number{this, "GholakNo", "ش قلک :", {.required = true, .length = 9, .hint = "Insert : شماره بعدی"}};
    CheckField range{this, "GroupCheck", "ایجاد گروهی", {.stored = false}};
    NumberField lastNumber{this, "ToGholakNo", "تا :", {.required = true, .length = 9, .stored = false}};
    TextField comment{this, "Cmnt", "شرح :", {.length = 100}};
};
