#include "sacrifice/records/ZebhPrices.h"

#include "db/Database.h"
#include "receipts/records/DeliveryLine.h"

namespace zebh {
namespace {

db::Columns columnsOf(const Price& price)
{
    return {{"ZebhBabatId", price.purpose}, {"AnimalTypeId", price.animal}, {"BabatAnimalPrice", price.amount}};
}

Sql pairOf(const Price& price)
{
    return Sql("ZebhBabatId = ? AND AnimalTypeId = ?", price.purpose, price.animal);
}

/// What the subscriptions of a pair do when its price moves away from `old`.
class Repricing {
public:
    Repricing(const Price& price, Rials old)
        : subscriptions(allOf({pairOf(price), "EshterakState = 1"})), old(old), fresh(price.amount)
    {
    }

    /// Asks the user, and answers the statement that does as they said.
    Sql settle() const
    {
        Side above{Sql("ZebhPrice > ?", old), "اشتراک های ذبح با مبلغی بیش از مبلغ اولیه،وجود دارد"};
        Side below{Sql("ZebhPrice < ?", old), "اشتراک های ذبح با مبلغ کمتر از مبلغ اولیه وجود دارند."};
        Sql cases("WHEN ZebhPrice = ? THEN ?", old, fresh);
        cases += caseFor(rises() ? above : below);
        cases += caseFor(rises() ? below : above);
        return Sql("UPDATE ZebhEshterak SET ZebhPrice = CASE ? ELSE ZebhPrice END WHERE ?", cases, subscriptions);
    }

private:
    struct Side {
        Sql condition;
        QString notice;
    };

    bool rises() const { return fresh > old; }

    /// Empty when that side stays as it is.
    Sql caseFor(const Side& side) const
    {
        const QString question = rises() ? "آیا قصد افزایش مبلغ آن ها را دارید؟" : "آیا قصد کاهش مبلغ آن ها را دارید؟";
        if (!db::exists("ZebhEshterak", allOf({subscriptions, side.condition})) ||
            !confirm(side.notice + '\n' + question))
            return {};
        if (!confirm("آیا فاصله ی قیمت ها رعایت شود؟"))
            return Sql("WHEN ? THEN ?", side.condition, fresh);
        const Sql moved("ZebhPrice + ?", fresh - old);
        return Sql("WHEN ? THEN CASE WHEN ? > 0 THEN ? ELSE ? END", side.condition, moved, moved, fresh);
    }

    Sql subscriptions;
    Rials old;
    Rials fresh;
};

} // namespace

Sql priceList()
{
    return R"(
        SELECT BabatAnimal.*, ZebhBabatName, ZebhBabatActive, AnimalTypeName, AnimalTypeActive
        FROM BabatAnimal
        LEFT JOIN ZebhBabat ON ZebhBabat.ZebhBabatId = BabatAnimal.ZebhBabatId
        LEFT JOIN AnimalType ON AnimalType.AnimalTypeId = BabatAnimal.AnimalTypeId
        ORDER BY BabatAnimalId)";
}

Outcome addPrice(const Price& price)
{
    return operation([&]() -> Outcome {
        if (db::exists("BabatAnimal", pairOf(price)))
            return refuse("برای این نوع ذبح و دام قبلا قیمت ثبت شده است", VRMsgType::Error);
        db::insertNumbered("BabatAnimal", "BabatAnimalId", columnsOf(price));
        return Outcome::Done;
    });
}

Outcome changePrice(Id id, const Price& price)
{
    const Value old = db::find("BabatAnimal", "BabatAnimalId", id)["BabatAnimalPrice"];
    const bool moves = !old.isNull() && old.number() != price.amount;
    const Sql reprice = moves ? Repricing(price, old.number()).settle() : Sql();
    return operation([&] {
        // The answers hold only for the price that they were given for.
        const Sql unchanged = allOf({equals("BabatAnimalId", id), equals("BabatAnimalPrice", old)});
        if (db::update("BabatAnimal", columnsOf(price), unchanged) == 0)
            throw Refusal("این قیمت در این فاصله تغییر کرده یا حذف شده است");
        if (moves)
            db::execute(reprice);
    });
}

Outcome removePrice(Id id)
{
    return operation([&] { db::remove("BabatAnimal", equals("BabatAnimalId", id)); });
}

} // namespace zebh
