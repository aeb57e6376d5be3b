#pragma once

#include "core/Prompts.h"
#include "support/ui/UiDriver.h"

/// Agrees to everything, so that each action runs to its end.
class Agreeing : public Prompts {
public:
    Agreeing() : previous(install(this)) {}
    ~Agreeing() override { install(previous); }

    bool message(const QString&, VRMsgType, VRMsgButton buttons) override { return buttons == VRMsgButton::YesNo; }

private:
    Prompts* previous;
};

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
    /// Sets the filters of the form's sets, with a value of its kind in each input, and lists in every tab: none, each
    /// alone, once for each choice of its first input (its first and last of a long list), and then all together.
    /// After each listing it ticks every row as the page marks them. What the form's filters are comes from their
    /// own definitions (`Filters::of`).
    void listByEachFilter(Form& form);
    /// Enters something plausible in every empty field in sight.
    void fillFields(Form& form);
    /// Ticks every row of the lists in sight.
    void tickRows(Form& form);
    /// Fills the dialog in front and presses its main button.
    void confirmDialog();
    /// The button that accepts the dialog: its main one, or the one that selects or confirms. Null when none is usable.
    static Action* acceptingAction(const Form& dialog);
    /// From now on does so with every dialog that has no script, and cancels those that it opens in turn.
    void confirmDialogs();
    /// Triggers, with all rows ticked, the actions in sight that look as if they print, and calls `after` for each.
    void runPrints(Form& form, const std::function<void(const Action&)>& after);

private:
    void visitTabs(Form& form, QWidget& root, const QString& place, const std::function<void(const QString&)>& visit);

    UiDriver& user;
    int dialogDepth = 0;
};

/// What keeps the form from fitting the smallest display; empty when it fits.
QString misfitOf(const Form& form);
