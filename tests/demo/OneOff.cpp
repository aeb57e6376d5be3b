#include "core/SolarUtl.h"
#include "demo/Chapters.h"
#include "demo/Receipts.h"

namespace demo {
namespace {

struct Gift {
    OfficeReceipt receipt;
    Rials amount;
    Id account;
    const char* purpose;
    Id goods = 0;
    int count = 0;
};

const std::vector<Gift> gifts = {
    {{101, 101, 0, State::InCollection, 1}, 25'000'000, 2, "کمک به ایتام"},
    {{201, 101, 0, State::Draft, 0}, 5'000'000, 1, "صدقه"},
    {{301, 101, 8, State::Paid, 0}, 10'000'000, 3, "هزینه درمان"},
    {{401, 201, 0, State::Paid, 0}, 3'000'000, 1, "صدقه"},
    {{501, 401, 0, State::Paid, 1}, 50'000'000, 3, "هزینه درمان"},
    {{601, 901, 0, State::Paid, 0}, 36'000'000, 4, "تحویل 30 کیلوگرم برنج", 1, 30},
    {{701, 1601, 1, State::InCollection, 4}, 8'000'000, 1, "نذر"},
    {{801, 2401, 3, State::Cancelled, 0}, 2'000'000, 1, "کفاره"},
    {{901, 2801, 5, State::Paid, 4}, 15'000'000, 2, "کمک به ایتام"},
    {{1001, 3001, 14, State::Paid, 0}, 48'000'000, 4, "تحویل 6 تخته پتو", 3, 6},
    {{1101, 3201, 33, State::Paid, 1}, 120'000'000, 1, "تهیه جهیزیه"},
    {{1201, 3501, 380, State::Paid, 0}, 4'500'000, 1, "فطریه"},
};

/// Two donors have paid in on account, and receipt 301 was paid from there.
void giveCredit()
{
    const auto move = [](Id donor, int age, Rials amount, const db::Columns& particular) {
        const QString date = daysAgo(age);
        db::insertNumbered("Etebary", "EtebaryId",
                           madeOn(date) + particular +
                               db::Columns{{"PersonId", donor},
                                           {"Amount", amount},
                                           {"BedOrBes", amount < 0},
                                           {"Date", date},
                                           {"Year", solarYearOf(date)}});
    };
    const db::Columns paidIn = {{"AccTypeId", 7}, {"Babat", "پرداخت علی الحساب"}, {"PardakhtTypeId", 3}};
    move(101, 30, 200'000'000, paidIn);
    move(501, 12, 20'000'000, paidIn);

    const db::Row receipt = db::find("Cash", "CashId", 301);
    move(101, 8, -receipt.number("Amount"),
         {{"AccTypeId", AccType::Cash},
          {"ID", receipt["CashNo"]},
          {"GhabzId", receipt["CashId"]},
          {"Babat", "پرداخت قبض موردی"},
          {"PardakhtTypeId", 1}});
    db::update("Cash", {{"PardakhtCmnt", "پرداخت از حساب اعتباری"}}, "CashId = 301");
}

} // namespace

void fillOneOff()
{
    insertNames("Babat", {"صدقه", "کمک به ایتام", "هزینه درمان", "نذر", "کفاره", "فطریه", "تهیه جهیزیه"});
    insertNames("Girandeh", {"صندوق موسسه", "واحد مددکاری", "انبار"});
    insertNames("KalaGroup", {"مواد غذایی", "لوازم خانه", "پوشاک"});
    insertRows("Kala", {"KalaId", "KalaName", "KalaGroupId"},
               {{1, "برنج", 1}, {2, "روغن", 1}, {3, "پتو", 2}, {4, "بخاری", 2}, {5, "کاپشن", 3}});

    for (const Gift& gift : gifts)
        insertReceipt(AccType::Cash, gift.receipt, gift.amount, gift.purpose,
                      {{"Ehdakonandeh", donor(gift.receipt.donor).fullName},
                       {"HesabId", gift.account},
                       {"Price", gift.goods == 0},
                       {"KalaId", nullIfZero(gift.goods)},
                       {"Number", gift.count},
                       {"GirandehId", gift.goods == 0 ? 1 : 3}});
    giveCredit();
}

} // namespace demo
