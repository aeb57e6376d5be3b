#include "receipts/screens/periodic/PeriodChoice.h"

#include "core/VRVar.h"
#include "receipts/records/ReceiptLookups.h"

PeriodChoice::PeriodChoice(Form* form, const PeriodChoiceSpec& spec)
    : type(form, "GhabzTypeCombo" + spec.suffix, spec.typeCaption, spec.types, {.required = true}),
      period(form, spec.periodName + spec.suffix, "دوره :", {}, {.required = true}),
      year(form, spec.yearName, "سال : "), offered(spec.periods)
{
    year.setRange(1390, 5000);
    period.setClearable(false);
    type.setClearable(false).onChange([this] { offerPeriods(); });
    type.selectFirst();
    setType(type.value());
}

void PeriodChoice::setType(const Value& shown)
{
    type.setValue(shown);
    offerPeriods();
    period.setValue(CurrentSolarMonth);
    if (period.isEmpty())
        period.selectFirst();
}

void PeriodChoice::setEnabled(bool enabled)
{
    type.setEnabled(enabled);
    period.setEnabled(enabled);
}

void PeriodChoice::offerPeriods()
{
    period.setChoices(lookups::periods(type.value(), offered));
    period.selectFirst();
}

RouteChoice::RouteChoice(Form* form, AgentRole role, const QString& agentCaption)
    : agent(form, "MamorCombo", agentCaption, lookups::agents(role), {.required = true}), role(role),
      oneStreet(form, "StreetCheck", "خيابان :"), street(form, "StreetCombo", {})
{
    agent.setClearable(false).onChange([this] { offerStreets(); });
    agent.selectFirst();
    oneStreet.onChange([this] { offerStreets(); });
    offerStreets();
}

Sql RouteChoice::onStreet(const QString& column) const
{
    return street.isEmpty() ? Sql() : equals(column, street.value());
}

ui::Item RouteChoice::streetItem()
{
    ui::Item item = street;
    item.label = oneStreet.box();
    return item;
}

void RouteChoice::offerStreets()
{
    const bool wanted = oneStreet.isChecked() && !agent.isEmpty();
    street.setChoices(wanted ? Choices(lookups::streetsOf(role, agent.value())) : Choices());
    street.selectFirst();
    street.setEnabled(wanted);
}
