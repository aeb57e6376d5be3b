#include "subscriptions/ReceiptOffice.h"

ReceiptOffice::ReceiptOffice()
{
    db::execute("INSERT INTO Mamor (MamorId, MamorName, MamorFamily, MGhabz)"
                " VALUES (1, 'رضا', 'احمدي', 1), (2, 'جواد', 'بهرامي', 1)");
    db::execute("INSERT INTO Street (StreetId, StreetName, MamorVosoolId)"
                " VALUES (1, 'سعدي', 1), (2, 'آزادي', 1), (3, 'حافظ', 2)");
    db::execute("INSERT INTO HazfType (HazfTypeId, HazfTypeName) VALUES (1, 'سفر')");
    Id donor = 1;
    for (const char* family : {"اميني", "باقري", "پارسا", "تهراني", "جلالي", "حسيني"}) {
        db::insert("Person",
                   {{"PersonId", donor += 100}, {"Name", "علي"}, {"Family", family}, {"Address", "كوچه ياس"}});
    }
}

void ReceiptOffice::subscribe(Id subscription, Id street, Rials amount, int type)
{
    db::insert("Eshterak", {{"EshterakId", subscription},
                            {"PersonId", subscription * 100 + 1},
                            {"EhdaKonandeh", QString("خانواده %1").arg(subscription)},
                            {"StreetId", street},
                            {"GhabzTypeId", type},
                            {"Amount", amount}});
}

Id ReceiptOffice::issue(Id subscription, Rials amount, Id street)
{
    subscribe(subscription, street, amount);
    EXPECT_TRUE(TEshterakGhabz::InsertGhabz(TodaySolarDate, 10, 1405, subscription, 0, 1));
    return receiptOf(subscription);
}

QStringList ReceiptOffice::run(const QString& action, std::initializer_list<bool> answers)
{
    for (const bool answer : answers)
        prompts.answer(answer);
    user.trigger(action);
    return prompts.take();
}

QStringList ReceiptOffice::batch(const QString& action, const std::vector<Value>& receipts)
{
    GridDriver(user).tick(receipts);
    return run(action, {true}).mid(1);
}

void ReceiptOffice::filterBy(const QString& name, const Value& choice, const QString& suffix)
{
    user.tick(name + "Check" + suffix);
    user.choose(name + "Combo" + suffix, choice);
}

void ReceiptOffice::listRange(int from, int to)
{
    user.turnTo(1);
    user.type("RadifAEdit", QString::number(from));
    user.type("RadifBEdit", QString::number(to));
    user.trigger("ASHOWPRINT");
}

void ReceiptOffice::payInDialog()
{
    user.onDialog("PardakhtGhabzForm", [this] {
        user.type("VarizDateEdit", "14051002");
        user.choose("PardakhtTypeCombo", 1);
        user.trigger("aSave");
    });
}

void ReceiptOffice::pickInDialog(const QString& formName, Id key)
{
    user.onDialog(formName, [this, key] {
        user.choose("Combo", key);
        user.focus("Combo");
        user.press("Enter");
    });
}
