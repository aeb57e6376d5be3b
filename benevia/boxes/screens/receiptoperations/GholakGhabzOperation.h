#pragma once

#include "ui/patterns/OperationsPage.h"

/// Finds box receipts, sums and compares them, and changes, prints and exports the ticked ones.
class TGholakGhabzOperationForm : public OperationsPage {
public:
    TGholakGhabzOperationForm();

private:
    Sql statement(const Sql& where) const override;
    Sql groupedWhere(QStringList without = {}) const;
    Sql referenceWhere();
    ui::Item changesMenu();

    // GholakGhabzOperationPrints.cpp
    ui::Item printsMenu();
    bool printReceipts(const db::Table& receipts);
    bool printList(const QString& file, const QString& dataset, const db::Table& receipts);
    void printComparison();

    Filters reference{this};
    Grid totals;
    Grid comparison;
};
