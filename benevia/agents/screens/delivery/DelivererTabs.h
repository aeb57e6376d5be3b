#pragma once

#include "agents/screens/account/BalanceBar.h"
#include "agents/screens/delivery/DelivererPage.h"

// The three tabs of a `DelivererPage`. Ask each for its tab() once. `views` is declared before the lists
// that are laid out in it, so that it outlives them.

/// The receipts that the deliverer holds, what can be done to them, and their summary by state.
class DelivererReceipts {
public:
    explicit DelivererReceipts(DelivererPage& page);

    Tabs::Tab tab();

private:
    void load();
    db::Table readSummary(const AgentAccount& account) const;
    ui::Items actions();
    /// Runs `work` on the current receipt and reads the list again. With no receipt it shows `whenEmpty`, if any.
    ui::Handler onReceipt(std::function<void(Id)> work, const QString& whenEmpty = {});

    void payAll();
    void cancel(Id receipt) const;
    void print() const;

    DelivererPage& page;
    const DelivererSpec::Receipts& spec;
    const DeliveryDesk& desk;
    Tabs views;
    Filters filters;
    AccountList list;
    AccountList summary;
};

/// His rows of the agents' ledger, and their total.
class DelivererLedger {
public:
    explicit DelivererLedger(DelivererPage& page);

    Tabs::Tab tab();

private:
    void print() const;

    DelivererPage& page;
    const DelivererSpec::Ledger& spec;
    Tabs views;
    Filters filters;
    LedgerPanel rows;
    AccountList total;
};

/// What he has collected and what he has handed in. The totals are those of the two lists as they are narrowed.
class DelivererMoney {
public:
    explicit DelivererMoney(DelivererPage& page);

    Tabs::Tab tab();

private:
    ui::Item collectionsView();
    void load();
    void showTotals();

    DelivererPage& page;
    const DelivererSpec::Money& spec;
    Tabs views;
    Filters filters;
    AccountList collections;
    DepositPanel deposits;
    BalanceBar totals;
};
