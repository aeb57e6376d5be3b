#include "sacrifice/records/ZebhEshterakClass.h"

#include "db/Log.h"
#include "donors/records/Names.h"
#include "sms/records/SmsQueue.h"

namespace {

using Property = WriteThroughRecord::Property;

constexpr auto table = "ZebhEshterak";
constexpr auto formName = "اشتراک ذبح";
constexpr auto idName = "ش اشتراک";
constexpr int loggedAddressLength = 150;

constexpr NameOf animal{"AnimalType", "AnimalTypeId", "AnimalTypeName"};
constexpr NameOf purpose{"ZebhBabat", "ZebhBabatId", "ZebhBabatName"};

/// A property that the logs call `text` throughout, unless the action has a text of its own.
Property called(const QString& name, const QString& text, const QString& action = {})
{
    return {.name = name, .label = text, .work = text, .action = action.isEmpty() ? text : action};
}

/// A property that holds a key, and takes only one that `nameOf` has a name for.
Property naming(Property property, std::function<QString(const Value&)> nameOf)
{
    property.shown = std::move(nameOf);
    property.empty = Property::Empty::Refused;
    return property;
}

/// A property whose change entails `also`.
Property entailing(Property property, decltype(Property::also) also)
{
    property.also = std::move(also);
    return property;
}

QString donorWithFamily(const Value& donor)
{
    return db::find("Person", "PersonId", donor).text("Family").isEmpty() ? QString() : names::donor(donor);
}

/// The subscription's waiting messages go to its new donor.
void followNewDonor(const db::Row& before, const Value& donor)
{
    smsqueue::tellWithdrawn(smsqueue::followDonor({"Zebh", table}, Sql::bound(before["ZebhEshterakId"]),
                                                  before.number("PersonId"), donor.number()),
                            "این اشتراک");
}

void logAddressChange(const db::Row& before, const Value& address)
{
    TLib::SetLogData(table, before.number("ZebhEshterakId"), "آدرس", before.text("Address").left(loggedAddressLength),
                     address.text());
}

void logStateAction(const db::Row& before, const Value& active)
{
    TLib::SetLog("وضعیت", formName, active.flag() ? "فعال کردن" : "غیرفعال کردن", idName,
                 before.number("ZebhEshterakId"), "");
}

const WriteThroughRecord::Description& description()
{
    static const WriteThroughRecord::Description subscription{
        .table = table,
        .formName = formName,
        .idName = idName,
        .properties = {
            called("ZebhEshterakId", "ش اشتراک ذبح"),
            called("InsertDate", "تاریخ ثبت"),
            naming({"GhabzTypeId", "تغییر نوع اشتراک", "نوع اشتراک", "تغییر نوع اشتراک"}, names::periodType),
            entailing(naming(called("PersonId", "دهشمند"), donorWithFamily), followNewDonor),
            called("Ehdakonandeh", "اهدا کننده", "ویرایش اهدا کننده"),
            naming(called("AnimalTypeId", "نوع دام", "ویرایش نوع دام"), animal),
            naming(called("ZebhBabatId", "نوع ذبح"), purpose),
            called("ZebhPrice", "مبلغ ذبح"),
            called("ZebhNumber", "تعداد ذبح"),
            {.name = "EshterakState", .label = "وضعیت", .shown = flagWords("فعال", "غیرفعال"), .also = logStateAction},
            {.name = "Address", .work = "تغيير آدرس", .action = "ويرايش آدرس", .also = logAddressChange},
            called("Tell", "تلفن تماس"),
            called("Mobile", "تلفن همراه"),
            naming(called("MamorHazfId", "مامور حذف"), names::agent),
            {"HazfDate", "تغییر تاریخ حذف", "تاریخ حذف", "تغییر تاریخ حذف"},
            called("ReActiveDate", "فعالسازی مجدد"),
            naming({"HazfTypeId", "تغییر دلیل حذف", "دلیل حذف", "تغییر دلیل حذف"}, names::removalReason),
            naming(called("StreetId", "خیابان"), names::street),
            called("Cmnt", "توضیحات", "ویرایش توضیحات"),
        }};
    return subscription;
}

} // namespace

TZebhEshterak::TZebhEshterak(Id id) : WriteThroughRecord(description(), id) {}

QString TZebhEshterak::PersonName() const
{
    return names::donor(row()["PersonId"]);
}

QString TZebhEshterak::nameBehind(const QString& reference) const
{
    return property(reference)->shown(row()[reference]);
}
