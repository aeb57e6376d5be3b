#include "demo/Demo.h"

#include "db/Database.h"
#include "demo/Chapters.h"

namespace demo {
namespace {

void flagDonorsByLine()
{
    const std::pair<QString, QString> lines[] = {
        {"Eshterak", "Eshterak"}, {"Gholak", "GholakPerson WHERE Hazf = 0"},
        {"Cash", "Cash"},         {"[Order]", "OrderGhabz"},
        {"Zebh", "ZebhGhabz"},
    };
    for (const auto& [flag, source] : lines)
        db::update("Person", {{flag, true}}, Sql("PersonId IN (SELECT PersonId FROM " + source + ")"));
}

} // namespace

void fill()
{
    Transaction transaction;
    fillFrame();
    fillAgents();
    fillDonors();
    fillVolunteers();
    fillSubscriptions();
    fillBoxes();
    fillSacrifice();
    fillOrders();
    fillOneOff();
    flagDonorsByLine();
    fillDeposits();
    fillEvaluation();
    fillSms();
    fillLogs();
    transaction.commit();
}

} // namespace demo
