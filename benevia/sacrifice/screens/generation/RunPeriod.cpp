#include "sacrifice/screens/generation/RunPeriod.h"

#include "core/VRVar.h"

RunPeriod::RunPeriod(Form* form, const QString& suffix)
    : PeriodChoice(form, {.suffix = suffix, .typeCaption = "نوع ذبح دوره ای:", .periods = lookups::Active}),
      babat(form, "BabatEdit" + suffix, "بابت:", {.length = 100})
{
    period.setCaption("دوره:");
    year.setCaption("سال:");
    FieldSet{&type, &period}.onChange([this] { follow(); });
    startAt(type.value());
}

void RunPeriod::startAt(const Value& shown)
{
    setType(shown);
    period.selectFirst();
    follow();
}

void RunPeriod::follow()
{
    period.setEnabled(!period.isEmpty());
    babat.setValue(period.isEmpty() ? QString() : QString(period.text() + ' ' + QString::number(CurrentSolarYear)));
}
