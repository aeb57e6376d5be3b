#include "orders/records/Ceremonies.h"

#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/Attempt.h"
#include "db/Edits.h"
#include "db/ProgramSettings.h"
#include "db/RequireRow.h"
#include "orders/records/OrderClass.h"
#include "orders/records/ReceiptOrders.h"
#include "receipts/records/DeliveryLine.h"

namespace ceremonies {
namespace {

db::Columns columnsOf(const Entry& entry)
{
    const QString time = entry.end.isEmpty() ? entry.start : entry.start + '-' + entry.end;
    return {{"CeremonyOwnerId", entry.owner},
            {"CeremonyTypeId", entry.type},
            {"CeremonyDate", entry.date},
            {"PlaceId", nullIfZero(entry.place)},
            {"CeremonyGroupId", nullIfZero(entry.group)},
            {"CeremonyTime", nullIfEmpty(time)}};
}

/// A line for each field in which the two rows differ.
QString differences(const db::Row& before, const db::Row& after)
{
    QString lines;
    const auto note = [&](const char* heading, const char* column, const char* name, const QString& now = {}) {
        if (before.text(column) != after.text(column))
            lines += heading + before.text(name) + " به " + (now.isEmpty() ? after.text(name) : now) + "\r\n";
    };
    note(" تغییر فیلد مرحوم: از ", "CeremonyOwnerId", "CeremonyOwnerName");
    note("تغییر فیلد نوع مراسم: از ", "CeremonyTypeId", "CeremonyTypeName");
    note("تغییر فیلد تاریخ: از ", "CeremonyDate", "CeremonyDate");
    note("تغییر فیلد مکان: از ", "PlaceId", "PlaceName", placeText(after));
    note("تغییر فیلد گروه مراسم: از ", "CeremonyGroupId", "CeremonyGroupName");
    note("تغییر فیلد زمان مراسم: از ", "CeremonyTime", "CeremonyTime");
    return lines;
}

/// A group serves one ceremony a day. Refuses, naming the group, the day and the ceremony that it serves, to give
/// `group` on `date` to another ceremony than `ceremony`. Writers take turns, so what it finds is still so at commit.
void requireFreeGroup(Id group, const QString& date, Id ceremony)
{
    if (group == 0)
        return;
    const db::Row served = db::queryRow(
        select(Sql("Ceremony.CeremonyGroupId = ? AND CeremonyDate = ? AND CeremonyId <> ?", group, date, ceremony)) +
        "ORDER BY CeremonyId LIMIT 1");
    if (served)
        throw Refusal(QString("گروه مراسم «%1» در تاریخ %2 مراسم دیگری دارد: %3 %4")
                          .arg(served.text("CeremonyGroupName"), date, served.text("CeremonyTypeName"),
                               served.text("CeremonyOwnerName")));
}

void updateExisting(const QString& table, Id key, const db::Columns& columns)
{
    const Sql keyed = equals(table + "Id", key);
    db::requireRow(columns.empty() ? db::count(table, keyed) : db::update(table, columns, keyed));
}

std::optional<Id> save(const QString& table, Id key, const db::Columns& columns)
{
    const Outcome saved = operation([&] {
        if (key == 0)
            key = db::insertAtBranch(table, table + "Id", columns);
        else
            updateExisting(table, key, columns);
    });
    return saved ? std::optional(key) : std::nullopt;
}

Outcome removeUnused(const QString& table, Id key, const QString& usedBy, const QString& refusal)
{
    return operation([&]() -> Outcome {
        const Sql keyed = equals(table + "Id", key);
        if (db::exists(usedBy, keyed))
            return refuse(refusal, VRMsgType::Error);
        db::remove(table, keyed);
        return Outcome::Done;
    });
}

} // namespace

Sql joins()
{
    return "LEFT JOIN CeremonyType ON CeremonyType.CeremonyTypeId = Ceremony.CeremonyTypeId "
           "LEFT JOIN CeremonyOwner ON CeremonyOwner.CeremonyOwnerId = Ceremony.CeremonyOwnerId "
           "LEFT JOIN Place ON Place.PlaceId = Ceremony.PlaceId "
           "LEFT JOIN CeremonyGroup ON CeremonyGroup.CeremonyGroupId = Ceremony.CeremonyGroupId";
}

Sql select(const Sql& where)
{
    return Sql("SELECT Ceremony.*, CeremonyTypeName, CeremonyOwnerName, RecordDate, PlaceName, PlaceAddress, "
               "CeremonyGroupName FROM Ceremony ? WHERE ?",
               joins(), where);
}

db::Row read(Id ceremony)
{
    return db::queryRow(select(equals("CeremonyId", ceremony)));
}

QString description(const db::Row& ceremony)
{
    const QString date = ceremony.text("CeremonyDate");
    return QStringList{ceremony.text("CeremonyTypeName"), ceremony.text("CeremonyOwnerName"),
                       TLib::DayOfWeek(date) + ' ' + date, ceremony.text("PlaceName")}
        .join(" * ");
}

QString placeText(const db::Row& place)
{
    return place.text("PlaceName") + '*' + place.text("PlaceAddress");
}

Sql freeGroups(const QString& date, Id except)
{
    return Sql("SELECT CeremonyGroupId, CeremonyGroupName FROM CeremonyGroup WHERE NOT EXISTS (SELECT 1 FROM Ceremony "
               "WHERE Ceremony.CeremonyGroupId = CeremonyGroup.CeremonyGroupId AND CeremonyDate = ? "
               "AND CeremonyId <> ?) ORDER BY CeremonyGroupId",
               date, except);
}

Sql incompleteSeventhDay()
{
    return Sql("Ceremony.CeremonyTypeId = ? AND (Ceremony.PlaceId IS NULL OR CeremonyTime IS NULL)",
               CeremonyKind::SeventhDay);
}

bool hasTwin(const Entry& entry)
{
    return db::exists("Ceremony", Sql("CeremonyOwnerId = ? AND CeremonyDate = ? AND CeremonyTypeId = ?", entry.owner,
                                      entry.date, entry.type));
}

std::optional<Id> add(const Entry& entry)
{
    Id key = 0;
    const Outcome added = operation([&] {
        requireFreeGroup(entry.group, entry.date, 0);
        key = db::insertAtBranch("Ceremony", "CeremonyId", columnsOf(entry));
        // Its seventh-day ceremony is given no group, and so takes none that serves another.
        if (entry.type == Id(CeremonyKind::Main) && settings::flag("POrderAutoCreateHaftehCeremony"))
            db::insertAtBranch("Ceremony", "CeremonyId",
                               {{"CeremonyOwnerId", entry.owner},
                                {"CeremonyTypeId", CeremonyKind::SeventhDay},
                                {"CeremonyDate", addSolarDays(entry.date, 7)}});
    });
    return added ? std::optional(key) : std::nullopt;
}

Outcome change(Id ceremony, const Entry& opened, const Entry& entry)
{
    static const db::FieldNames names{{"CeremonyOwnerId", "مرحوم/صاحب مجلس"},
                                      {"CeremonyTypeId", "نوع مراسم"},
                                      {"CeremonyDate", "تاریخ"},
                                      {"PlaceId", "مکان"},
                                      {"CeremonyGroupId", "گروه مراسم"},
                                      {"CeremonyTime", "ساعت"}};
    return operation([&] {
        const db::Row before = read(ceremony);
        db::updateEdits({"Ceremony", "CeremonyId", ceremony}, {columnsOf(opened), columnsOf(entry), names});
        const db::Row after = read(ceremony);
        // A clash that the office had before the rule stays until the group or the day is changed.
        if (before.text("CeremonyGroupId") != after.text("CeremonyGroupId") ||
            before.text("CeremonyDate") != after.text("CeremonyDate"))
            requireFreeGroup(after.number("CeremonyGroupId"), after.text("CeremonyDate"), ceremony);
        const QString changes = differences(before, after);
        if (changes.isEmpty())
            return;

        db::execute(Sql("UPDATE ProductOrder SET OldProductOrderStateStr = COALESCE(OldProductOrderStateStr, '') || ?, "
                        "ProductOrderStateId = ? WHERE CeremonyId = ? AND ProductOrderStateId <> ?",
                        QString(CurrentUserName + "،" + changes), ProductOrderState::Registered, ceremony,
                        ProductOrderState::Registered));

        QString purpose = description(after) + '*' + after.text("PlaceAddress");
        if (const QString time = after.text("CeremonyTime"); time.indexOf('-') > 0) // a start and an end
            purpose += "*ساعت" + time;
        db::update("OrderGhabz", {{"Babat", purpose}},
                   Sql("OrderGhabzId IN (SELECT OrderGhabzId FROM ProductOrder WHERE CeremonyId = ?)", ceremony));
    });
}

Outcome remove(Id ceremony)
{
    return removeUnused("Ceremony", ceremony, "ProductOrder",
                        "این مراسم را نمیتوان حذف کرد\nبرای این مراسم سفارش ثبت شده است");
}

db::Columns newOwnerColumns()
{
    return {{"RecordDate", TodaySolarDate}, {"BranchId", CurrentBranchId}};
}

std::optional<Id> saveOwner(Id owner, const QString& name)
{
    const db::Row stored = db::find("CeremonyOwner", "CeremonyOwnerId", owner);
    db::Columns lacking = newOwnerColumns();
    std::erase_if(lacking, [&](const auto& column) { return !stored[column.first].isNull(); });
    return save("CeremonyOwner", owner, db::Columns{{"CeremonyOwnerName", name}} + lacking);
}

std::optional<Id> savePlace(Id place, const db::Edit& edit)
{
    if (place == 0)
        return save("Place", place, edit.entered);
    const Outcome saved = operation([&] { db::updateEdits({"Place", "PlaceId", place}, edit); });
    return saved ? std::optional(place) : std::nullopt;
}

bool setPlaceActive(Id place, bool active)
{
    return attempt("انجام نشد", [&] { updateExisting("Place", place, {{"PlaceState", active}}); });
}

Outcome removePlace(Id place)
{
    return removeUnused("Place", place, "Ceremony", "امکان حذف وجود ندارد\nبرای این مکان مراسم ثبت شده است");
}

} // namespace ceremonies
