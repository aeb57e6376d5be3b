#pragma once

#include "db/Table.h"

// Both preview rows of the account of `donor`, a row of `Person`.

void printAccountReceipts(const db::Row& donor, const db::Table& receipts);
void printCredit(const db::Row& donor, const db::Table& movements, const QString& year);
