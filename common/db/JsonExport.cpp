#include "db/JsonExport.h"

#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool TLib::AdoQuerytoJSON(const QString& name, const db::Table& DataSet, const QString& filename)
{
    QJsonArray rows;
    for (const db::Row& row : DataSet) {
        QJsonObject object;
        for (const QString& column : DataSet.columns())
            object[column] = row.text(column);
        rows.append(object);
    }
    try {
        SaveUTF8File(filename, QJsonDocument(QJsonObject{{name, rows}}).toJson());
        return true;
    } catch (const Failure& failure) {
        ErrorRecorder(failure);
        return false;
    }
}
