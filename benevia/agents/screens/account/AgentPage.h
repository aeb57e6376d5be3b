#pragma once

#include "agents/records/AgentAccount.h"
#include "ui/Form.h"
#include "ui/Tabs.h"

struct AgentPageSpec {
    QString caption;
    AccType line;
    QString agentCaption;
    Sql agents;
    QString back = "AReturn";
};

/// The file of one agent for one line and one year: the two choices above F-key tabs.
/// Choosing either reads the tab in view again.
class AgentPage : public Form {
public:
    bool hasAgent() const { return !agent.isEmpty(); }
    AgentAccount account() const { return {line, agent.id(), year.number()}; }
    /// As the list shows it.
    QString agentText() const { return agent.text(); }

    /// Runs when another agent is chosen, before the tab is read.
    void onAgentChange(ui::Handler handler) { agentChanged.add(std::move(handler)); }
    /// Reads the tab in view again, and the tab in view within it.
    void refresh();

protected:
    explicit AgentPage(const AgentPageSpec& spec);

    void layOut(const std::vector<Tabs::Tab>& pages);

    ComboField agent;
    YearField year;
    Tabs tabs;

private:
    AccType line;
    Action& back;
    ui::Hook agentChanged;
};
