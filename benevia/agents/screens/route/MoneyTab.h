#pragma once

#include "agents/screens/account/BalanceBar.h"
#include "agents/screens/account/DepositPanel.h"
#include "agents/screens/route/RoutePage.h"

struct MoneyTabSpec {
    QString deleteQuestion;
    QString depositListTitle;
};

/// What the agent has collected day by day against what he has handed in, above the year's balance.
class MoneyTab {
public:
    MoneyTab(RoutePage& page, const MoneyTabSpec& spec);

    /// Called once.
    Tabs::Tab tab();

private:
    void showBalance();
    report::Report collectionsPaper(const db::Table& rows) const;

    RoutePage& page;
    AccountList collections;
    DepositPanel deposits;
    BalanceBar balance;
};
