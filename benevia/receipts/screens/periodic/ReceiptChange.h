#pragma once

#include "ui/patterns/Batches.h"

/// One entry of a line's table of what a clerk can do to a receipt.
struct ReceiptChange {
    using Step = std::function<Outcome(Id receipt)>;

    QString icon;
    /// Asks for what the change needs; no step when the user cancels.
    Step (*prepare)();
    QString refused; ///< "%1" stands for the receipt's number. Empty when the step explains itself.

    /// Prepares once, and explains each refusal; after many the user may stop. Answers how many receipts were changed.
    int applyTo(const std::vector<Id>& receipts) const;
    /// The same over ticked rows.
    Batch batch(const ActionSpec& action, const QString& keyColumn) const;
};

/// The step that loads a receipt and calls one of its operations.
template <class Receipt>
ReceiptChange::Step calling(Outcome (Receipt::*operation)() const)
{
    return [=](Id receipt) { return (Receipt(receipt).*operation)(); };
}

/// The same with what a dialog answered; no step when it was cancelled.
template <class Receipt, class Parameter, class Answer>
ReceiptChange::Step calling(Outcome (Receipt::*operation)(Parameter) const, const std::optional<Answer>& answer)
{
    if (!answer)
        return {};
    return [=](Id receipt) { return (Receipt(receipt).*operation)(*answer); };
}

/// What a line's actions on the current row of a list of its receipts have in common.
class CurrentReceiptActions {
protected:
    /// `refresh` runs after whatever may have changed the receipt. Without it the list is read again.
    CurrentReceiptActions(Form& form, Grid& grid, const QString& keyColumn, ui::Handler refresh);

    Action& declare(const ActionSpec& action, const ReceiptChange& change) const;
    /// `work` answers whether the receipt may have changed.
    Action& declare(const ActionSpec& action, const QString& icon, std::function<bool(Id)> work) const;

private:
    Form& form;
    Grid& grid;
    QString keyColumn;
    ui::Handler refresh;
};
