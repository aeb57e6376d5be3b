#pragma once

#include "orders/records/OrderProgress.h"
#include "ui/Form.h"

class Grid;

/// The commands with which one tab of the work list moves its orders on, or back. It only declares actions and
/// fields, so a local will do.
class StateChanges {
public:
    StateChanges(Form& form, Grid& grid) : form(form), grid(grid) {}

    /// For the toolbar of the tab that lists this state.
    ui::Items tools(ProductOrderState state) const;
    /// For the popup of the registered orders: straight to a later state.
    ui::Item jumpMenu() const;

private:
    Action& ofTicked(const ActionSpec& action, const OrderMove& move) const;
    Action& ofCurrent(const ActionSpec& action, const OrderMove& move) const;
    ui::Item byNumber(const QString& field, const ActionSpec& action, const OrderMove& move,
                      ComboField* agent = nullptr) const;
    Action& deletion() const;

    void moveTicked(const OrderMove& move) const;
    void moveTyped(NumberField& number, const OrderMove& move, ComboField* agent) const;
    /// Runs the writes, reads the list again (over a new connection, if the old one was lost), and flashes how it went.
    void flashOutcomeOf(const ui::Handler& writes) const;
    /// False, with the list read again, after showing why not.
    bool moveCurrent(const OrderMove& move) const;

    Form& form;
    Grid& grid;
};
