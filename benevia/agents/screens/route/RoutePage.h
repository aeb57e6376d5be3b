#pragma once

#include "agents/records/RouteLine.h"
#include "agents/screens/account/AccountList.h"

/// What the parts that the collector's and the emptier's files share need to know of their line.
struct RouteDesk {
    const RouteLine& line;
    QString agentTitle;    ///< "مامور وصول"
    QString typeCaption;   ///< Of the column that shows a receipt's period type.
    QString sourceCaption; ///< Of the column that shows its subscription or box.
    /// The filter lists start with an entry for "all", and the types on the first real one. Otherwise they start
    /// empty, which means all.
    bool listsOfferAll = false;
};

/// The file of an agent who works a route. The line's own class holds the five tabs, and lays them out.
class RoutePage : public AgentPage {
public:
    struct Input {
        Id agent = 0; ///< Chosen at first.
    };

    /// The title of a print: `lead`, the agent's title and name, and the year, which an empty list leaves out.
    QString titleOf(const QString& lead, const db::Table& rows) const;
    /// Tabs within one of the page's.
    ui::Item innerTabs(const QString& name, const std::vector<Tabs::Tab>& pages);

    const RouteDesk desk;
    /// Runs after the agent has gained or lost a street.
    ui::Hook routeChanged;

protected:
    RoutePage(const QString& caption, const RouteDesk& desk, const Input& input);
};

/// A list whose row of sums stands under that label; none for an empty one.
report::Report routePaper(report::List layout, const db::Table& rows, const QString& sumLabel = "جمع كل :");
