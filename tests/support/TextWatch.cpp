#include "support/TextWatch.h"

#include "support/PlanWatch.h"

#include <gtest/gtest.h>

namespace {

/// Each test counts the texts that it makes the program prepare.
class Restart : public testing::EmptyTestEventListener {
public:
    explicit Restart(db::texts::Guard& guard) : guard(guard) {}
    void OnTestStart(const testing::TestInfo&) override { guard.restart(); }

private:
    db::texts::Guard& guard;
};

} // namespace

TextWatch::TextWatch()
    : guard(isTheProgramAsking, [](const db::texts::Fault& fault) { ADD_FAILURE() << fault.message().toStdString(); })
{
    testing::UnitTest::GetInstance()->listeners().Append(new Restart(guard));
}
