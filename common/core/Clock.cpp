#include "core/Clock.h"

namespace {
std::optional<QDateTime> fixedMoment;
}

QDateTime Clock::now()
{
    return fixedMoment ? *fixedMoment : QDateTime::currentDateTime();
}

void Clock::fix(std::optional<QDateTime> moment)
{
    fixedMoment = std::move(moment);
}
