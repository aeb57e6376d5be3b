#pragma once

#include "ui/patterns/ListForm.h"

/// The streets that have an agent in one role, with what stands on each: a list to print, or, in pick mode, a street
/// to take from its agent for another. A line adds its columns, its query and its print.
class AgentStreetList : public ListForm {
public:
    /// The picked street.
    std::optional<Id> result;

protected:
    /// Has the box that hides the inactive streets.
    explicit AgentStreetList(const ListSpec& spec);

    /// The main buttons, of which one is shown: "انتخاب" (also Enter) in pick mode, else "چاپ".
    ui::Items pickOrPrint(bool picks, std::function<void()> print);

private:
    void pick();
};
