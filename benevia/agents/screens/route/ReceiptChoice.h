#pragma once

#include "agents/screens/route/RoutePage.h"

/// The lists that narrow an agent's receipts, or the ledger rows that stand for them.
class ReceiptChoice {
public:
    /// Each has the lists of the one before it too.
    enum Lists { TypeAndPeriod, AndStreet, AndState };

    /// `suffix` ends the names of the fields; `changed` runs after each choice.
    ReceiptChoice(RoutePage& page, Lists lists, const QString& suffix, ui::Handler changed);
    Q_DISABLE_COPY_MOVE(ReceiptChoice)

    /// A condition on the line's receipts.
    Sql where() const;
    /// The condition line of a print.
    QString description() const;
    /// Empty while no state is chosen.
    QString stateText() const;
    ui::Items items();

private:
    std::vector<Choice> all(const QString& text) const;
    std::vector<ComboField*> present();
    void offerStreets();
    void offerPeriods();

    RoutePage& page;
    ComboField* state = nullptr;
    ComboField* street = nullptr;
    ComboField type;
    ComboField period;
};
