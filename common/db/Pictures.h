#pragma once

#include "db/Database.h"

// A picture is the bytes of an image file. It lies either in its column or, as <table>/<field>/<key>.scan, in the
// picture folder; the column then holds the key.

namespace TLib {

/// Stores a row's picture, or clears it if `Pic` is empty. A row that does not exist yet is inserted.
/// A failure is logged and gives false.
bool SavePic(const QByteArray& Pic, const QString& TableName, const QString& FieldName, const QString& IDName, Id ID,
             bool ToDB = false);
/// The same for a row that is keyed by several columns.
bool SavePic(const QByteArray& Pic, const QString& TableName, const QString& FieldName, const db::Columns& Key,
             bool ToDB = false);

/// Empty if the row has no picture, or its file is gone.
QByteArray LoadPic(const QString& TableName, const QString& FieldName, const QString& IDName, Id ID,
                   bool FromDB = false);
QByteArray LoadPicWhere(const QString& TableName, const QString& FieldName, const Sql& WhereClause,
                        bool FromDB = false);

/// The file `ID`.jpg in the sub-folder `Massir` of the program folder; empty if there is none.
QByteArray LoadImgExecute(const QString& Massir, const QString& ID);

} // namespace TLib
