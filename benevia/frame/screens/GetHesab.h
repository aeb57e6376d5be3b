#pragma once

#include "ui/Fields.h"
#include "ui/Form.h"
#include "ui/grid/GridColumn.h"

/// Asks for the three codes under which the outside accounting package knows an account or a payment method.
class TGetHesabForm : public Form {
public:
    struct Input {
        Id GetHesabKol = 0;
        Id GetHesabMoien = 0;
        Id GetHesabTafsily = 0;
    };
    std::optional<Input> result;

    explicit TGetHesabForm(const Input& input);

private:
    void save();

    NumberField kol{this, "Kol", "حساب کل :", {.width = 20}};
    NumberField moien{this, "Moien", "حساب معین :", {.width = 20}};
    NumberField tafsily{this, "Tafsily", "حساب تفصیلی :", {.width = 20}};
};

/// The three codes in a list.
GridColumns accountingCodeColumns();

/// The action that leads to editAccountingCodes().
ActionSpec accountingCodesAction();

/// Asks for the codes of a row of `table`, and stores them unless one of the `required` ones is 0.
void editAccountingCodes(const QString& table, const db::Row& row, const QStringList& required);
