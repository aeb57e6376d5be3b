#pragma once

#include "ui/patterns/OperationsPage.h"

namespace report {
class Report;
}

/// Finds subscription receipts, sums and compares them, and changes, prints and exports the ticked ones.
class TGhabzOperationForm : public OperationsPage {
public:
    TGhabzOperationForm();

private:
    Sql statement(const Sql& where) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::Item changesMenu();
    void showTickedSum();

    // GhabzOperationPrints.cpp
    ui::Item printsMenu();
    void printReceipts();
    void printHandOver();
    bool printList(const QString& file, const QString& dataset, const db::Table& receipts);
    void printTotals();
    void printComparison();

    Filters compared{this, {.suffix = "2"}};
    Grid totals;
    Grid comparison;
};
