#pragma once

#include "db/Sql.h"

// Pieces of SQL that many queries share.

/// One of the columns `contains` the text.
Sql anyContains(const QStringList& columns, const QString& text);

/// An expression for two names with a blank between them, either of which may be NULL.
QString joinedNames(const QString& first, const QString& second);
