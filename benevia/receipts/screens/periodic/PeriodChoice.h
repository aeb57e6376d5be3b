#pragma once

#include "donors/records/Lookups.h"
#include "ui/Fields.h"
#include "ui/Layout.h"

struct PeriodChoiceSpec {
    QString suffix = {}; ///< Ends the field names of a form's second choice: "2".
    QString typeCaption = "نوع اشتراك :";
    Sql types = lookups::periodTypes(lookups::Active);
    QString periodName = "MounthCombo";
    lookups::Rows periods = lookups::All;
    QString yearName = "YearEdit" + suffix;
};

/// A period type, one of its periods, and a year, of which a run needs all. It starts at the first type and the working
/// year and month; choosing another type offers that one's periods.
class PeriodChoice {
public:
    explicit PeriodChoice(Form* form, const PeriodChoiceSpec& spec = {});

    /// Shows a type with its periods, and the working month if that is one of them.
    void setType(const Value& type);
    /// Of the two lists.
    void setEnabled(bool enabled);

    ComboField type;
    ComboField period;
    YearField year;

private:
    void offerPeriods();

    lookups::Rows offered;
};

/// An active agent, at first the first and always needed, and behind a tick box one of that agent's active streets.
class RouteChoice {
public:
    RouteChoice(Form* form, AgentRole role, const QString& agentCaption);

    /// That `column` holds the street; empty while none is chosen.
    Sql onStreet(const QString& column) const;
    /// The street with its tick box, for the layout.
    ui::Item streetItem();

    ComboField agent;

private:
    void offerStreets();

    AgentRole role;
    CheckField oneStreet;
    ComboField street;
};
