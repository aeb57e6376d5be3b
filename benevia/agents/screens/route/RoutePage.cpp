#include "agents/screens/route/RoutePage.h"

RoutePage::RoutePage(const QString& caption, const RouteDesk& desk, const Input& input)
    : AgentPage({.caption = caption,
                 .line = desk.line.kind,
                 .agentCaption = desk.agentTitle + " :",
                 .agents = lookups::agents(desk.line.role)}),
      desk(desk)
{
    if (input.agent != 0)
        onOpened([this, first = input.agent] { agent.changeTo(first); });
}

QString RoutePage::titleOf(const QString& lead, const db::Table& rows) const
{
    return lead + "مربوط به " + desk.agentTitle + ' ' + agentText() + " در سال" + ' ' + rows[0].text("Year");
}

ui::Item RoutePage::innerTabs(const QString& name, const std::vector<Tabs::Tab>& pages)
{
    return (new Tabs(this, name))->add(pages);
}

report::Report routePaper(report::List layout, const db::Table& rows, const QString& sumLabel)
{
    layout.sumLabel = sumLabel;
    return report::Report::list(layout, rows);
}
