#include "boxes/records/GholakPersonClass.h"

#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakGhabzClass.h"
#include "boxes/records/GholakLib.h"
#include "core/Prompts.h"
#include "donors/records/PersonLib.h"
#include "sms/records/SmsQueue.h"

namespace {

using Property = WriteThroughRecord::Property;

const WriteThroughRecord::Description& description()
{
    using enum Property::Empty;
    static const WriteThroughRecord::Description placement{
        .table = "GholakPerson",
        .formName = "پرونده قلک",
        .idName = "ش قلک",
        .properties =
            {
                {.name = "Address", .label = "آدرس", .work = "تغيير آدرس", .action = "ويرايش آدرس", .oldLength = 150},
                {"Comment", "توضيحات", "تغيير توضيحات", "ويرايش توضيحات"},
                {"Mobile", "تلفن همراه", "تغيير تلفن همراه", "ويرايش تلفن همراه"},
                {"Phone", "تلفن تماس", "تغيير تلفن تماس", "ويرايش تلفن تماس"},
                {"Tahvilgirandeh", "تحویل گیرنده", "تغيير تحویل گیرنده", "ويرايش تحویل گیرنده"},
                {"StreetId", "خيابان", "تغيير خيابان", "ويرايش خيابان", names::street, Null},
                {"StreetRadif", "ردیف خیابان", "تغيير ردیف خیابان", "ويرايش ردیف خیابان",
                 [](const Value& place) { return Value(place.real()).text(); }},
                {.name = "TakhliehTypeId",
                 .label = "زمان  تخلیه",
                 .work = "تغيير زمان تخیله",
                 .action = "ويرايش زمان تخیله",
                 .shown = names::emptyingSchedule,
                 .empty = Null,
                 .column = "GholakTakhliehTypeId"},
                {"MamorSabtId", "مامور ایجاد", "تغییر مامور ایجاد", "تغییر مامور ایجاد مشترک", names::agent},
                {.name = "GholakID", .work = "تغییر نوع قلک", .action = "تغییر نوع قلک"},
                {.name = "HazfDate", .empty = Null},
                {.name = "HazfTypeId", .empty = Null},
                {.name = "MamorHazfId", .empty = Null},
                {.name = "BranchId", .stamped = false},
            },
        .loggedKey = "GholakId",
    };
    return placement;
}

Sql active(const char* column, Id key)
{
    return allOf({equals(column, key), "Hazf = 0"});
}

void refreshBoxFlag(Id donor)
{
    setDonorFlag(donor, "Gholak", db::exists("GholakPerson", active("PersonId", donor)));
}

} // namespace

TGholakPerson::TGholakPerson(const Sql& which)
    : WriteThroughRecord(description(), db::queryRow(Sql("SELECT * FROM GholakPerson WHERE ?"
                                                         " ORDER BY SabtDate DESC NULLS LAST, GholakPersonId DESC",
                                                         which)))
{
}

TGholakPerson::TGholakPerson(Id GholakID, Id personId, bool Hazf)
    : TGholakPerson(Sql("GholakId = ? AND PersonId = ? AND Hazf = ?", GholakID, personId, Hazf))
{
}

TGholakPerson TGholakPerson::byKey(Id GholakPersonId)
{
    return TGholakPerson(equals("GholakPersonId", GholakPersonId));
}

TGholakPerson TGholakPerson::activeOf(Id GholakID)
{
    return TGholakPerson(active("GholakId", GholakID));
}

Outcome TGholakPerson::setDonorId(Id donor)
{
    if (!exists())
        return Outcome::Refused;
    if (donor == stored().number("PersonId"))
        return Outcome::Done;
    if (db::find("Person", "PersonId", donor).text("Family").isEmpty() ||
        !confirm("از تغییر دهشمند این قلک به " + names::donor(donor) + " اطمینان کامل دارید؟"))
        return Outcome::Refused;

    Property holder{"PersonId", "ش دهشمند", "اصلاح ش دهشمند", "ويرايش ش دهشمند"};
    int withdrawn = 0;
    holder.also = [&](const db::Row& before, const Value&) {
        const Id from = before.number("PersonId");
        withdrawn = TGholakGhabz::moveToDonor(GholakID(), from, donor) +
                    smsqueue::followDonor({"Gholak", "GholakPerson"}, Sql::bound(id()), from, donor);
        if (!before.flag("Hazf")) {
            refreshBoxFlag(from);
            refreshBoxFlag(donor);
        }
    };
    const Outcome outcome = operation([&] { return write(holder, donor); });
    if (outcome && withdrawn > 0)
        inform(QString::number(withdrawn) +
               " پیامک در انتظار ارسال این قلک برای دهشمند پیشین نوشته شده بود و پس گرفته شد.");
    return outcome;
}

Outcome TGholakPerson::remove(const BoxRemoval& removal)
{
    return operation([&]() -> Outcome {
        const db::Row placement = stored();
        if (!placement || placement.flag("Hazf"))
            return Outcome::Refused;
        store({{"Hazf", true},
               {"HazfDate", removal.GholakHazfDate.isEmpty() ? Value() : Value(removal.GholakHazfDate)},
               {"HazfTypeId", nullIfZero(removal.GholakHazfTypeId)},
               {"MamorHazfId", nullIfZero(removal.GholakHazfMamorId)}});
        logAction("حذف تحویل قلک از دهشمند " + placement.text("PersonId"), "حذف تحویل قلک");
        refreshBoxFlag(placement.number("PersonId"));
        return TGholak(GholakID()).setState(GholakState::NotPlaced);
    });
}

Outcome TGholakPerson::reactivate()
{
    return operation([&]() -> Outcome {
        const db::Row placement = stored();
        if (!placement.flag("Hazf"))
            return Outcome::Refused;
        TGholak box(GholakID());
        box.requireFree();
        store({{"Hazf", false}, {"HazfDate", Value()}, {"HazfTypeId", Value()}, {"MamorHazfId", Value()}});
        logAction("فعال کردن تحویل قلک به دهشمند " + placement.text("PersonId"), "فعال کردن تحویل قلک");
        refreshBoxFlag(placement.number("PersonId"));
        return box.setState(GholakState::Placed);
    });
}
