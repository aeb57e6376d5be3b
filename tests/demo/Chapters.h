#pragma once

/// The steps of `fill`, in its order. Each lies in the file of its name.
namespace demo {

void fillFrame();
void fillAgents();
void fillDonors();
void fillVolunteers();
void fillSubscriptions();
void fillBoxes();
void fillSacrifice();
void fillOrders();
void fillOneOff();
void fillDeposits();
void fillEvaluation();
void fillSms();
void fillLogs();

} // namespace demo
