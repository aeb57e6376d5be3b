#include "agents/screens/delivery/DelivererPage.h"

#include "agents/screens/delivery/DelivererTabs.h"
#include "donors/records/Lookups.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

struct DelivererPage::Parts {
    explicit Parts(DelivererPage& page) : receipts(page), ledger(page), money(page) {}

    DelivererReceipts receipts;
    DelivererLedger ledger;
    DelivererMoney money;
};

DelivererPage::DelivererPage(DelivererSpec given)
    : AgentPage({.caption = "پرونده مامور تحویل - " + given.lineCaption,
                 .line = given.desk.line.accType,
                 .agentCaption = " مامور تحویل:",
                 .agents = lookups::agentsByName(AgentRole::Deliverer, lookups::All),
                 .back = "aReturn"}),
      spec(std::move(given)), parts(std::make_unique<Parts>(*this))
{
    agent.selectFirst();
    layOut({parts->receipts.tab(), parts->ledger.tab(), parts->money.tab()});
}

DelivererPage::~DelivererPage() = default;

Filter& DelivererPage::addSearch(Filters& filters, const QString& name, const std::vector<Filters::SearchIn>& places)
{
    Filter& search = filters.search(name, "جستجو :", places);
    auto& mode = static_cast<ComboField&>(*fields().find(name + "Combo"));
    auto& box = static_cast<TextField&>(search.input());
    const auto* digits = new QRegularExpressionValidator(QRegularExpression("\\p{Nd}*"), &box);

    const auto followMode = [&mode, &box, digits, places] {
        box.lineEdit()->setValidator(places[mode.index()].typed == Typed::Number ? digits : nullptr);
        if (!box.lineEdit()->hasAcceptableInput())
            box.changeTo({});
    };
    followMode();
    mode.onChange(followMode);
    return search;
}

report::Report DelivererPage::paper(const report::List& layout, const db::Table& rows, const Filter* dates) const
{
    QStringList condition{spec.lineCaption, "مامور تحویل : " + agentText(), "سال : " + year.text()};
    if (dates && !dates->input(0).isEmpty())
        condition << "از تاریخ : " + dates->input(0).text();
    if (dates && !dates->input(1).isEmpty())
        condition << "تا تاریخ : " + dates->input(1).text();
    return report::Report::list(layout, rows).condition(condition.join(" ، "));
}
