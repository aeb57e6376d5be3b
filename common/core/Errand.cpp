#include "core/Errand.h"

#include "core/ErrorLog.h"

namespace {

Errand* innermost = nullptr;

} // namespace

Errand::Errand() : outer_(std::exchange(innermost, this)) {}

Errand::~Errand()
{
    innermost = outer_;
    for (const auto& task : tasks_)
        TLib::runReportingFailure(task);
}

void Errand::putOff(std::function<void()> task)
{
    if (innermost)
        innermost->tasks_.push_back(std::move(task));
    else
        TLib::runReportingFailure(task);
}
