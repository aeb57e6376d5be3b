#pragma once

#include "agents/screens/route/ReceiptChoice.h"

struct ReceiptsTabSpec {
    /// Reads for a condition on the line's receipts.
    using Query = std::function<Sql(const Sql& where)>;

    GridColumns columns;
    Query list;
    std::vector<SearchedColumn> search;
    /// Under the printed list.
    QStringList listTotals;

    GridColumns overviewColumns;
    Query overview;

    /// `SumNo` and `SumAmount` for each street, in the order of the periods.
    Query handOver;
    /// The column that tells two rows of one period and street apart.
    report::Column handOverKind;
    /// What the paper says beside its columns and the heading of each period.
    QStringList periodTotals = {};
    QStringList handOverTotals = {};
    QStringList signatures;
};

/// The last columns of the list. `AmountDifficulty` is rounded to a multiple of `unit` rials.
GridColumns stateAndAmountColumns(const RouteLine& line, Rials unit);

/// The agent's receipts of the year, and their numbers by state. The line brings the actions on a receipt.
class ReceiptsTab {
public:
    ReceiptsTab(RoutePage& page, ReceiptsTabSpec spec);

    /// Called once. `changes` stand above the list, and `others` below it, before the prints.
    Tabs::Tab tab(const ui::Items& changes, ui::Items others, const ui::Items& overviewTools = {});

    AccountList list;
    AccountList overview;

private:
    Sql where(const ReceiptChoice& lists) const;
    report::Report listPaper(const db::Table& rows) const;
    void printHandOver() const;

    RoutePage& page;
    ReceiptsTabSpec spec;
    ReceiptChoice choice;
    ReceiptChoice overviewChoice;
};
