#include "db/Pictures.h"

#include "core/ErrorLog.h"
#include "core/Files.h"
#include "core/Paths.h"

#include <QFile>
#include <QRegularExpression>

namespace {

/// These names become parts of a path and of a statement.
const QString& plain(const QString& name)
{
    static const QRegularExpression word(R"(\A[-\w]+\z)");
    if (!word.match(name).hasMatch())
        throw Failure("نام تصویر معتبر نیست: " + name);
    return name;
}

QString fileOf(const QString& table, const QString& field, const QString& name)
{
    return pictureFolder() + '/' + plain(table) + '/' + plain(field) + '/' + plain(name) + ".scan";
}

QByteArray contentOf(const QString& file)
{
    return QFile::exists(file) ? readFile(file) : QByteArray();
}

void savePicture(const QByteArray& picture, const QString& table, const QString& field, const db::Columns& key,
                 bool inColumn)
{
    QString name;
    std::vector<Sql> conditions;
    for (const auto& [column, value] : key) {
        name += value.text();
        conditions.push_back(equals(plain(column), value));
    }
    const QString file = fileOf(table, field, name);
    const Value bytes = picture.isEmpty() ? Value() : Value(picture);
    const db::Columns content{{field, inColumn ? bytes : Value(picture.isEmpty() ? QString() : name)}};

    Transaction transaction;
    if (db::update(table, content, allOf(conditions)) == 0)
        db::insert(table, key + content);
    if (!inColumn && picture.isEmpty())
        transaction.afterCommit([file] { QFile::remove(file); }); // a delete that is rolled back keeps its picture
    else if (!inColumn)
        writeFile(file, picture);
    transaction.commit();
}

} // namespace

bool TLib::SavePic(const QByteArray& Pic, const QString& TableName, const QString& FieldName, const QString& IDName,
                   Id ID, bool ToDB)
{
    return SavePic(Pic, TableName, FieldName, db::Columns{{IDName, ID}}, ToDB);
}

bool TLib::SavePic(const QByteArray& Pic, const QString& TableName, const QString& FieldName, const db::Columns& Key,
                   bool ToDB)
{
    try {
        savePicture(Pic, TableName, FieldName, Key, ToDB);
        return true;
    } catch (const std::exception& error) {
        ErrorRecorder(error);
        return false;
    }
}

QByteArray TLib::LoadPic(const QString& TableName, const QString& FieldName, const QString& IDName, Id ID, bool FromDB)
{
    return LoadPicWhere(TableName, FieldName, equals(plain(IDName), ID), FromDB);
}

QByteArray TLib::LoadPicWhere(const QString& TableName, const QString& FieldName, const Sql& WhereClause, bool FromDB)
{
    const Value stored =
        db::queryValue(Sql("SELECT " + plain(FieldName) + " FROM " + plain(TableName) + " WHERE ?", WhereClause));
    if (FromDB)
        return stored.bytes();
    return stored.text().isEmpty() ? QByteArray() : contentOf(fileOf(TableName, FieldName, stored.text()));
}

QByteArray TLib::LoadImgExecute(const QString& Massir, const QString& ID)
{
    return contentOf(programFolder() + '/' + nativePath(Massir) + plain(ID) + ".jpg");
}
