#include "db/Connection.h"
#include "support/Fixtures.h"

namespace {

class KeyTaking : public DatabaseTest {
protected:
    KeyTaking() { db::connection().run("CREATE TABLE Thing (ThingId BIGINT PRIMARY KEY, BranchId INTEGER)"); }
};

// Outside a transaction, two computers could take the same key before either stores it.
TEST_F(KeyTaking, IsRefusedOutsideATransaction)
{
    const std::vector<std::pair<const char*, std::function<Id()>>> takers = {
        {"the next key of a branch", [] { return db::nextBranchKey("Thing", "ThingId"); }},
        {"the next keys of two tables",
         [] {
             return db::nextBranchKeys({{"Thing", "ThingId"}, {"Thing", "ThingId"}})[1];
         }},
        {"the next number", [] { return TLib::NewMaxKey("ThingId", "Thing"); }},
    };
    for (const auto& [what, take] : takers) {
        SCOPED_TRACE(what);
        EXPECT_THROW(take(), std::logic_error);
        Id taken = 0;
        EXPECT_TRUE(operation([&] { taken = take(); }));
        EXPECT_GT(taken, 0);
    }
}

} // namespace
