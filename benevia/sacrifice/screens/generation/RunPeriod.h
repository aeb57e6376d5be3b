#pragma once

#include "receipts/screens/periodic/PeriodChoice.h"
#include "sacrifice/records/ZebhRun.h"

/// A period to bill, with the text of its receipts, which each choice of a period proposes anew.
class RunPeriod : public PeriodChoice {
public:
    /// `suffix` ends the field names of a form's second one.
    explicit RunPeriod(Form* form, const QString& suffix = {});

    /// Shows a type, and the first of its periods.
    void startAt(const Value& type);
    zebh::BilledPeriod chosen() const { return {year.number(), type.id(), period.id(), babat.text()}; }

    TextField babat;

private:
    void follow();
};
