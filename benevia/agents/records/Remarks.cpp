#include "agents/records/Remarks.h"

#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/RequireRow.h"
#include "donors/records/Lookups.h"

Sql RemarkBook::kinds() const
{
    return Sql(QString("SELECT %1, %2 FROM %3 ORDER BY ?, %1").arg(kindColumn(), kindNameColumn(), kindTable()),
               alphabetical(kindNameColumn()));
}

Sql RemarkBook::list(const Sql& where) const
{
    return Sql(QString(R"(SELECT Remark.*, %1, %2 AS MamorStr FROM %3 Remark
                          LEFT JOIN %4 Kind ON Kind.%5 = Remark.%5
                          LEFT JOIN Mamor ON Mamor.MamorId = Remark.MamorId
                          WHERE ? ORDER BY Remark.Date DESC, %6 DESC)")
                   .arg(kindNameColumn(), agentName(), table, kindTable(), kindColumn(), keyColumn()),
               where)
        .readingWhole("Tashvigh|Takhalof", "the remarks of one book are found by any of their data, and listed whole");
}

Id RemarkBook::save(Id edited, const QString& date, const db::Edit& edit) const
{
    const QString stamp = TLib::UserInfo();
    const auto yearOf = [&](const db::Columns& columns) {
        const auto found = std::ranges::find_if(columns, [&](const auto& column) { return column.first == "Date"; });
        return found == columns.end() ? db::Columns() : db::Columns{{"Year", solarYearOf(found->second.text())}};
    };
    db::Edit dated{edit.shown + yearOf(edit.shown), edit.entered + db::Columns{{"Year", solarYearOf(date)}},
                   edit.names};
    if (const auto dateName = dated.names.find("Date"); dateName != dated.names.end())
        dated.names.emplace("Year", dateName->second);

    Transaction transaction;
    Id key = edited;
    if (edited == 0)
        key = db::insertNumbered(
            table, keyColumn(),
            dated.entered + db::Columns{{"EditInfo", stamp}, {"UserId", CurrentUserId}, {"CreateInfo", stamp}});
    else
        db::updateEdits({table, keyColumn(), edited, NoSuchRemarkText}, dated, {{"EditInfo", stamp}});
    transaction.commit();
    return key;
}

void RemarkBook::remove(Id remark) const
{
    db::requireRow(db::remove(table, equals(keyColumn(), remark)), NoSuchRemarkText);
}
