#pragma once

#include "ui/fields/ChoiceFields.h"
#include "ui/grid/Grid.h"

/// `PartStr`, "قسمت": the row's `PartName` in words.
GridColumn smsPartColumn();
/// `ObjectStr`, "آبجکت": the row's `ObjectName` in words; `further` adds kinds to the six that every list knows.
GridColumn smsObjectColumn(const std::vector<Choice>& further = {});
/// The kinds of record of one part, or all six for NULL.
std::vector<Choice> smsObjectsOf(const Value& PartName);

/// "وضعیت": a flag that switches its row on and off, as a mark and a word.
GridColumn switchColumn(const QString& flag);
/// Green for the rows that are switched on, grey for the others.
std::function<RowColours(const db::Row&)> colouredBySwitch(const QString& flag);
