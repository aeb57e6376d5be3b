#include "agents/screens/account/AgentPage.h"

AgentPage::AgentPage(const AgentPageSpec& spec)
    : Form(spec.caption), agent(this, "MamorCombo", spec.agentCaption, spec.agents, {.width = 34}),
      year(this, "YearEdit", "سال : "), tabs(this), line(spec.line), back(returnAction(spec.back))
{
    agent.setClearable(false).onChange([this] {
        agentChanged.run();
        refresh();
    });
    year.setRange(1390, 5000).onChange([this] { refresh(); });
}

void AgentPage::layOut(const std::vector<Tabs::Tab>& pages)
{
    using namespace ui;
    setContent(Column{Group({}, Row{agent, year, Stretch(), back}), tabs.add(pages)});
    setFirstFocus(agent);
}

void AgentPage::refresh()
{
    tabs.reload();
    for (QTabWidget* widget : tabs.currentWidget()->findChildren<QTabWidget*>()) {
        if (auto* inner = dynamic_cast<Tabs*>(widget))
            inner->reload();
    }
}
