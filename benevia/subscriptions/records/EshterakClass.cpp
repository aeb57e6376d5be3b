#include "subscriptions/records/EshterakClass.h"

#include "core/Prompts.h"
#include "core/Text.h"
#include "core/VRVar.h"
#include "donors/records/Donors.h"
#include "donors/records/Names.h"
#include "donors/records/PersonLib.h"
#include "receipts/records/Ledgers.h"
#include "receipts/records/Periods.h"
#include "sms/records/Projehsms.h"
#include "sms/records/SmsQueue.h"

namespace {

using Property = WriteThroughRecord::Property;

const WriteThroughRecord::Description& description()
{
    using enum Property::Empty;
    static const WriteThroughRecord::Description subscription{
        .table = "Eshterak",
        .formName = "پرونده مشترك",
        .idName = "ش اشتراك",
        .properties =
            {
                {"EhdaKonandeh", "اهداكننده", "تغيير اهداكننده", "ويرايش اهداكننده"},
                {"Amount", "قیمت", "تغییر قیمت", "تغییر قیمت مشترک"},
                {"StreetId", "خيابان", "تغيير خيابان", "ويرايش خيابان", names::street, Null},
                {"Mobile", "تلفن همراه", "تغيير تلفن همراه", "ويرايش تلفن همراه"},
                {"Phone", "تلفن تماس", "تغيير تلفن تماس", "ويرايش تلفن تماس"},
                {"Address", "آدرس", "تغيير آدرس", "ويرايش آدرس"},
                {"Comment", "توضيحات", "تغيير توضيحات", "ويرايش توضيحات"},
                {"StreetRadif"},
                {"MamorSabtId", "مامور ایجاد", "تغییر مامور ایجاد", "تغییر مامور ایجاد مشترک", names::agent},
                {"MamorHazfId", "مامور حذف", "تغییر مامور حذف", "تغییر مامور حذف مشترک", names::agent},
                {"SabtDate", "تاریخ ثبت", "تغییر تاریخ ثبت", "تغییر تاریخ ثبت مشترک"},
                {"HazfTypeId", "دلیل حذف", "تغيير دلیل حذف", "ويرايش نوع اشتراك", names::removalReason, Null},
            },
        .stamped = false,
    };
    return subscription;
}

Property periodTypeLoggedAs(const QString& label)
{
    return {"GhabzTypeId", label, "تغيير نوع اشتراك", "ويرايش نوع اشتراك", names::periodType};
}

constexpr auto notANumber = "عدد وارد شده معتبر نیست";

Id wholeNumber(const Value& typed)
{
    if (const auto number = parseNumber(typed.text()))
        return *number;
    throw Refusal(notANumber);
}

double realNumber(const Value& typed)
{
    bool valid = false;
    const double number = latinDigits(typed.text()).toDouble(&valid);
    if (!valid || !qIsFinite(number))
        throw Refusal(notANumber);
    return number;
}

void recordChange(const db::Row& before, Rials amount, PeriodType type, Id agent)
{
    const Rials oldMonthly = monthlyAmount(before.as<PeriodType>("GhabzTypeId"), before.number("Amount"));
    const Rials newMonthly = monthlyAmount(type, amount);
    db::insertNumbered("EshterakChange", "EshterakChangeId",
                       {{"EshterakId", before["EshterakId"]},
                        {"MamorId", agent},
                        {"Date", TodaySolarDate},
                        {"OldAmount", before.number("Amount")},
                        {"NewAmount", amount},
                        {"OldGhabzTypeId", before["GhabzTypeId"]},
                        {"NewGhabzTypeId", type},
                        {"OldMonthAmount", oldMonthly},
                        {"NewMonthAmount", newMonthly},
                        {"ChangeAmount", newMonthly - oldMonthly},
                        {"State", false}});
}

} // namespace

TEshterak::TEshterak(Id EshterakId) : WriteThroughRecord(description(), EshterakId) {}

Outcome TEshterak::EditField(VREshterakField FieldName, const Value& NewValue)
{
    using enum VREshterakField;
    const QString text = NewValue.text();
    const auto setNumber = [&](const char* column, auto parse) {
        return text.isEmpty() ? Outcome::Done : operation([&] { return set(column, parse(NewValue)); });
    };

    switch (FieldName) {
    case TDonorId:
        return changeDonor(parseNumber(text).value_or(0));
    case TEhdakonandeh:
        return set("EhdaKonandeh", text);
    case TAmount:
        return setNumber("Amount", wholeNumber);
    case TEshterakType:
        return Outcome::Done;
    case TStreet:
        return setNumber("StreetId", wholeNumber);
    case TMobile:
        return set("Mobile", text);
    case TPhone:
        return set("Phone", text);
    case TAddress:
        return set("Address", text);
    case TComment:
        return set("Comment", text);
    case TStreetRadif:
        return setNumber("StreetRadif", realNumber);
    case TMamorSabt:
        return setNumber("MamorSabtId", wholeNumber);
    case TMamorHazf:
        return setNumber("MamorHazfId", wholeNumber);
    case TSabtDate:
        return text.isEmpty() ? Outcome::Done : set("SabtDate", text);
    case THazfType:
        return setNumber("HazfTypeId", wholeNumber);
    }
    Q_UNREACHABLE();
}

Outcome TEshterak::changeDonor(Id donor)
{
    if (!exists())
        return Outcome::Refused;
    if (donor == stored().number("PersonId"))
        return Outcome::Done;
    const QString missing = donors::missingText(donor);
    const auto isDonor = [donor] { return !db::find("Person", "PersonId", donor).text("Family").isEmpty(); };
    if (!isDonor()) {
        showError(missing);
        return Outcome::Refused;
    }
    if (!confirm("از تغییر دهشمند این اشتراک به " + names::donor(donor) + " اطمینان کامل دارید؟"))
        return Outcome::Refused;

    Property owner{"PersonId", "تغییر دهشمند", "تغيير دهشمند", "تغییر دهشمند"};
    owner.also = [&](const db::Row& before, const Value&) {
        const Id from = before.number("PersonId");
        moveDonorLedger(AccType::Eshterak, id(), from, donor);
        setDonorFlag(donor, "Eshterak");
        const Sql receipts("SELECT EshterakGhabzId FROM EshterakGhabz WHERE EshterakId = ?", id());
        smsqueue::tellWithdrawn(smsqueue::followDonor({"Eshterak", "Eshterak"}, Sql::bound(id()), from, donor) +
                                    smsqueue::followDonor({"Eshterak", "EshterakGhabz"}, receipts, from, donor),
                                "این اشتراک");
    };
    return operation([&] {
        if (!isDonor()) // merged into another, or deleted, while the question was open
            throw Refusal(missing);
        return write(owner, donor);
    });
}

Outcome TEshterak::EditFieldAmountOrEshterakType(Rials newAmount, Id newEshterakTypeId, Id MamorSelectId)
{
    if (MamorSelectId == 0)
        return Outcome::Done;
    return operation([&] {
        const Property type{"GhabzTypeId", "نوع اشتراك-" + names::agentAsListed(MamorSelectId), "تغيير نوع اشتراك",
                            "ويرايش نوع اشتراك", names::periodType};
        const db::Row before = stored(); // the change is measured from what is stored now
        if (!before)
            return false;
        // A term that comes back as it was loaded is the one stored now, whoever changed it since.
        const Rials amount = entered(*property("Amount"), newAmount, before).number();
        const Id periodType = entered(type, newEshterakTypeId, before).number();
        const bool amountDiffers = amount != before.number("Amount");
        const bool typeDiffers = periodType != before.number("GhabzTypeId");
        const bool ended = before.flag("Hazf");

        if (amountDiffers && ended) {
            showError("امکان تغییر مبلغ در مشترکین غیر فعال وجود ندارد");
            if (!typeDiffers)
                return false;
        }
        if (!ended && (amountDiffers || typeDiffers))
            recordChange(before, amount, PeriodType(periodType), MamorSelectId);
        return (ended || set("Amount", amount)) && write(type, periodType);
    });
}

Outcome TEshterak::setTerms(Rials amount, Id periodType)
{
    return operation([&] { return set("Amount", amount) && write(periodTypeLoggedAs("نوع اشتراک"), periodType); });
}

Outcome TEshterak::SetHazf(const QString& HazfDate, Id HazfType, Id MamorHazf, const QString& ReActiveDate)
{
    return operation([&] {
        if (!exists())
            return false;
        const bool forGood = ReActiveDate.isEmpty();
        store({{"Hazf", true},
               {"HazfDate", HazfDate},
               {"ReActiveDate", ReActiveDate},
               {"HazfTypeId", nullIfZero(HazfType)},
               {"MamorHazfId", MamorHazf}});
        if (forGood) {
            logChange("حذف اشتراک", "فعال", "حذف");
            logAction("حذف كردن يك اشتراك", "حذف اشتراك");
        } else {
            const QString pause = " حذف موقت اشتراک تا " + ReActiveDate;
            logChange("حذف اشتراك", "فعال", pause);
            logAction(pause, "حذف اشتراك");
        }
        raiseSmsEvent(forGood ? "EshterakHazf" : "EshterakHazfMovaghat", id());
        return true;
    });
}

Outcome TEshterak::endIfActive(const QString& HazfDate, Id HazfType, Id MamorHazf, const QString& ReActiveDate)
{
    return operation([&] { return !stored().flag("Hazf") && SetHazf(HazfDate, HazfType, MamorHazf, ReActiveDate); });
}

Outcome TEshterak::SetActive()
{
    return operation([&] {
        if (!stored().flag("Hazf"))
            return false;
        store({{"Hazf", false},
               {"HazfTypeId", Value()},
               {"MamorHazfId", Value()},
               {"HazfDate", Value()},
               {"ReActiveDate", TodaySolarDate}});
        logAction("فعال كردن يك اشتراك", "فعال كردن اشتراك");
        logChange("فعال کردن اشتراک", "حذف", "فعال");
        raiseSmsEvent("EshterakActive", id());
        return true;
    });
}
