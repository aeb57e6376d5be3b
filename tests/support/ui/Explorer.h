#pragma once

#include "support/ui/UiDriver.h"

/// Works a screen that it knows nothing about, for the catalogue test and the shots.
class Explorer {
public:
    explicit Explorer(UiDriver& user) : user(user) {}

    /// Turns to every tab of the form, nested ones too, and calls `visit` with its place, such as "2" or "2.1".
    /// A form without tabs is visited once, with an empty place.
    void forEachTab(Form& form, const std::function<void(const QString& place)>& visit);

    /// Triggers the action, and turns back to the present tabs if it has turned them.
    void trigger(Form& form, Action& action);
    /// Triggers the actions that fill the lists, filters and searches: those in sight, or else all of them.
    void runFilters(Form& form);
    /// Enters something plausible in every empty field in sight.
    void fillFields(Form& form);
    /// Ticks every row of the lists in sight.
    void tickRows(Form& form);
    /// Fills the dialog in front and presses its main button.
    void confirmDialog();

private:
    void visitTabs(Form& form, QWidget& root, const QString& place, const std::function<void(const QString&)>& visit);

    UiDriver& user;
};

/// What keeps the form from fitting the smallest display; empty when it fits.
QString misfitOf(const Form& form);
