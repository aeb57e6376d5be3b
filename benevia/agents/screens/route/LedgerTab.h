#pragma once

#include "agents/screens/route/ReceiptChoice.h"

struct LedgerTabSpec {
    /// The form that shows a row.
    QString viewer;
    /// Which rows the detail holds. The summary always holds those of the account.
    std::function<Sql(const AgentAccount&)> rows;
};

/// What the agent has collected: row by row, and summed by period, street and type.
class LedgerTab {
public:
    LedgerTab(RoutePage& page, const LedgerTabSpec& spec);

    /// Called once.
    ui::Item item();

private:
    report::Report detailPaper(const db::Table& rows) const;
    report::Report totalsPaper(const db::Table& rows) const;

    RoutePage& page;
    ReceiptChoice detailChoice;
    ReceiptChoice totalsChoice;
    LedgerPanel detail;
    AccountList totals;
};
