#pragma once

#include "ui/patterns/Batches.h"

/// One entry of a line's table of what a clerk can do to a receipt.
struct ReceiptChange {
    /// Takes a receipt as a list showed it: a row with its key, and what else the list read of it.
    using Step = std::function<Outcome(const db::Row& listed)>;

    QString icon;
    /// Asks for what the change needs; no step when the user cancels.
    Step (*prepare)();
    QString refused; ///< "%1" stands for the receipt's number. Empty when the step explains itself.

    /// Prepares once, and explains each refusal that the step has not explained; after many the user may stop.
    /// Answers how many receipts were changed. `keyColumn` is the key of `listed`.
    int applyTo(const db::Table& listed, const QString& keyColumn) const;
    /// The same over ticked rows.
    Batch batch(const ActionSpec& action) const;
};

/// The key of a receipt that a list of `Receipt` showed.
template <class Receipt>
Id keyOf(const db::Row& listed)
{
    return listed.number(Receipt::table.keyColumn());
}

/// The step that loads a receipt and calls one of its operations.
template <class Receipt>
ReceiptChange::Step calling(Outcome (Receipt::*operation)() const)
{
    return [=](const db::Row& listed) { return (Receipt(keyOf<Receipt>(listed)).*operation)(); };
}

/// The same with what a dialog answered; no step when it was cancelled.
template <class Receipt, class Parameter, class Answer>
ReceiptChange::Step calling(Outcome (Receipt::*operation)(Parameter) const, const std::optional<Answer>& answer)
{
    if (!answer)
        return {};
    return [=](const db::Row& listed) { return (Receipt(keyOf<Receipt>(listed)).*operation)(*answer); };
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
    /// After a change: lists again, and finds the receipt.
    void reread(Id receipt) const;

    Form& form;
    Grid& grid;
    QString keyColumn;
    ui::Handler refresh;
};
