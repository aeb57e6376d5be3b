#pragma once

#include "agents/screens/route/RoutePage.h"

struct StreetsTabSpec {
    QString inactiveText;
    /// The street's subscriptions or boxes by period type, beside the list.
    GridColumns streetColumns;
    std::function<db::Table(Id street)> onStreet;
    /// The same over the whole route, on the second tab.
    GridColumns routeColumns;
    std::function<db::Table(Id agent)> onRoute;
    std::function<std::optional<Id>()> pickStreet;
    std::function<std::optional<Id>()> pickAgent;
};

/// The agent's route: its streets, which can be added, dropped and handed on, and what lies on them.
class StreetsTab {
public:
    StreetsTab(RoutePage& page, StreetsTabSpec spec);

    /// Called once. The tools go above the `overview`.
    ui::Item item(const ui::Items& overviewTools = {});

    AccountList overview;

private:
    ui::Items tools();
    void take();
    void pass(const db::Row& street, const Value& to);
    void reread();
    void showStreet();

    RoutePage& page;
    StreetsTabSpec spec;
    CheckField hidesInactive;
    AccountList streets;
    Grid onStreet;
};
