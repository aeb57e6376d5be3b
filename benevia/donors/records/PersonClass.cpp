#include "donors/records/PersonClass.h"

#include "core/VRVar.h"
#include "donors/records/Names.h"

namespace {

using Property = WriteThroughRecord::Property;
using enum Property::Empty;

/// The columns in which the business lines keep a copy of one kind of contact.
using Copies = std::vector<std::pair<const char*, const char*>>;

Property contact(Property property, const Copies& copies, const QString& column = {})
{
    property.column = column;
    property.also = [copies, source = property.storedIn()](const db::Row& before, const Value& value) {
        for (const auto& [table, copy] : copies) {
            db::update(table, {{copy, value}, {"EditInfo", TLib::UserInfo()}},
                       allOf({equals("PersonId", before["PersonId"]), equals(copy, before.text(source))}));
        }
    };
    return property;
}

Property plain(const QString& name, Property::Empty empty = Stored)
{
    return {.name = name, .empty = empty, .stamped = false};
}

std::vector<Property> properties()
{
    // A subscription has an address of its own, which never follows.
    const Copies addresses{{"GholakPerson", "Address"}, {"ZebhEshterak", "Address"}};
    const Copies phones{{"GholakPerson", "Phone"}, {"Eshterak", "Phone"}, {"ZebhEshterak", "Tell"}};
    const Copies mobiles{{"GholakPerson", "Mobile"}, {"Eshterak", "Mobile"}, {"ZebhEshterak", "Mobile"}};
    const NameOf prefix{"PreNames", "PreNameId", "PreNameText"};
    const NameOf suffix{"PostNames", "PostNameId", "PostNameText"};
    const auto key = [](const Value& id) { return QString::number(id.number()); };
    const auto tick = [](const Value& flag) { return QString(flag.flag() ? "-1" : "0"); };

    return {
        {"Name", "نام دهشمند", "اصلاح نام دهشمند", "ويرايش نام دهشمند"},
        {"Family", "نام خانوادگي دهشمند", "اصلاح نام خانوادگي دهشمند", "ويرايش نام خانوادگي دهشمند"},
        {"FatherName", "نام پدر", "اصلاح نام پدر دهشمند", "ويرايش نام پدر دهشمند"},
        {"NationalCode", "کد ملی", "تغییر کد ملی", "تغییر کدملی"},
        {"IdCertNo", "ش شناسنامه", "تغییر ش شناسنامه", "تغییر شناسنامه"},
        {"BirthDate", "تاریخ تولد", "تغییر تاریخ تولد", "تغییر تاریخ تولد دهشمند"},
        {"Job", "شغل", "تغییر شغل", "تغییر شغل"},
        {"Title", "عنوان پاکت", "تغيير عنوان پاکت", "ويرايش عنوان پاکت"},
        {"Shenaseh", "شناسه", "تغيير شناسه", "ويرايش شناسه"},
        {"Comment", "توضيحات", "تغيير توضيحات", "ويرايش توضيحات"},
        contact({"Address", "آدرس کلی", "تغيير آدرس کلی", "ويرايش آدرس کلی"}, addresses),
        contact({"HomeAddr", "آدرس منزل", "تغيير آدرس منزل", "ويرايش آدرس منزل"}, addresses),
        contact({"OfficeAddr", "آدرس محل کار", "تغيير آدرس محل کار", "ويرايش آدرس محل کار"}, addresses),
        contact({"Phone", "تلفن کلی", "تغيير تلفن کلی", "ويرايش تلفن کلی"}, phones, "Tell"),
        contact({"HomePhone", "تلفن منزل", "تغيير تلفن منزل", "ويرايش تلفن منزل"}, phones, "HomeTell"),
        contact({"OfficePhone", "تلفن محل کار", "تغيير تلفن محل کار", "ويرايش تلفن محل کار"}, phones, "OfficeTell"),
        contact({"Fax", "فاکس", "تغيير فاکس", "ويرايش فاکس"}, phones),
        contact({"Mobile", "تلفن همراه 1", "تغيير تلفن همراه", "ويرايش تلفن همراه"}, mobiles),
        contact({"Mobile2", "تلفن همراه 2", "تغيير تلفن همراه 2", "ويرايش تلفن همراه 2"}, mobiles),
        {"PreNameId", "پیش وند", "تغيير پیش وند", "ويرايش پیش وند", prefix, Null},
        {"PostNameId", "پس وند", "تغيير پس وند", "ويرايش پس وند", suffix, Null},
        {"RateId", "میزان اهمیت", "تغییر میزان اهمیت", "تغییر میزان اهمیت", key, Null},
        {"Sex", "جنسیت", "اصلاح جنسیت دهشمند", "ويرايش جنسیت دهشمند", flagWords("مذکر", "مونث"), Unknown},
        {"Marrid", "تاهل", "اصلاح تاهل دهشمند", "ويرايش تاهل دهشمند", flagWords("متاهل", "مجرد"), Unknown},
        {"Eshterak", "تیک مشترک", "تغییر تیک مشترک", "ويرايش تیک مشترک", tick},
        {"Gholak", "تیک تحویل قلک", "تغییر تیک تحویل قلک", "ويرايش تیک تحویل قلک", tick},
        {"Cash", "تیک قبض موردی", "تغییر تیک قبض  موردی", "ويرايش تیک قبض موردی", tick},
        plain("Accept", Unknown),
        plain("UserId"),
        plain("Year"),
        plain("InsertDate"),
        plain("CreateInfo"),
        plain("EditInfo"),
    };
}

const WriteThroughRecord::Description& description()
{
    static const WriteThroughRecord::Description person{"Person", "پرونده دهشمند", "ش دهشمند", properties()};
    return person;
}

} // namespace

TPerson::TPerson(Id PersonId) : WriteThroughRecord(description(), PersonId) {}

TPerson::TPerson(db::Row shown) : WriteThroughRecord(description(), std::move(shown)) {}
