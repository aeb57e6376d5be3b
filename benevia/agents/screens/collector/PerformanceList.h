#pragma once

#include "agents/records/Collectors.h"
#include "agents/screens/route/RoutePage.h"
#include "ui/patterns/Filters.h"

struct PerformanceSpec {
    QString name; ///< Of the grid. It also ends the names of the filters' fields and of the actions.
    QString key = "EshterakId";
    GridColumns columns;
    db::Table (*read)(Id agent, const Sql& where);
    GridColumn date;
    QString countColumn;
    QString typeColumn = {};                            ///< Without one, there is no filter by type.
    const collectors::Settlement* settlement = nullptr; ///< Without one, nothing can be settled.
    std::vector<SearchedColumn> search = {};
    QString title = " عملكرد مامور وصول ";
    std::vector<report::Column> printed;
};

/// Subscriptions that a collector has won, lost or changed, over all years.
class PerformanceList : public AccountList {
public:
    PerformanceList(AgentPage& page, PerformanceSpec spec);

    /// Called once.
    Tabs::Tab tab(const QString& caption);

private:
    void addFilters();
    ui::Items settleActions();
    void settle(const std::vector<Id>& rows, bool settled);
    QString criteriaInWords();

    PerformanceSpec spec;
    Filters filters;
    ComboField* relation = nullptr;
    QString shownCriteria;
};

PerformanceSpec registeredSubscriptions();
PerformanceSpec endedSubscriptions();
PerformanceSpec changedSubscriptions();
