#pragma once

#include "db/Table.h"

class Form;

/// Previews the rows of an order tab, or of the summary.
void printOrderList(const QString& title, const QString& dataset, const db::Table& orders);
void printOrderSummary(const db::Table& summary);

/// Prints each receipt that is not void, and marks it as calculated. A draft has to be made final first, or the
/// batch stops there; so it does when the user cancels the printer's dialog. False when it has stopped.
bool printAndCalculate(const std::vector<Id>& receipts);

/// Adds the givers' names to this minute's file, copies them to the clipboard, and opens the file.
void writeGiversFile(Form& page, const db::Table& orders);
