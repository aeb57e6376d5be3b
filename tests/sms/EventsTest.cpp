#include "boxes/records/GholakGhabzClass.h"
#include "boxes/records/Placements.h"
#include "core/VRVar.h"
#include "demo/Demo.h"
#include "donors/records/Donors.h"
#include "oneoff/records/CashClass.h"
#include "orders/records/OrderGhabzClass.h"
#include "orders/records/OrderProgress.h"
#include "sacrifice/records/ZebhGhabzClass.h"
#include "sacrifice/records/ZebhOrders.h"
#include "sacrifice/records/ZebhSubscriptions.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "subscriptions/records/EshterakLib.h"
#include "support/Fixtures.h"

#include <csignal>
#include <unistd.h>

namespace {

using enum ProductOrderState;

const QString today = "1405/10/05";
const Payment payment{1, "نقد", 1, today};

/// The key of the one row that `work` adds to `table`.
Id added(const QString& table, const std::function<void()>& work)
{
    const Sql keys("SELECT " + table + "Id FROM " + table + " ORDER BY 1");
    const std::vector<Id> before = db::query(keys).numbers(table + "Id");
    work();
    std::vector<Id> after = db::query(keys).numbers(table + "Id");
    std::erase_if(after, [&](Id key) { return std::ranges::count(before, key) > 0; });
    EXPECT_EQ(after.size(), 1u) << table.toStdString();
    return after.empty() ? 0 : after.front();
}

Id orderIn(Id receipt, ProductOrderState state)
{
    return db::queryValue(
               Sql("SELECT MIN(ProductOrderId) FROM ProductOrder WHERE OrderGhabzId = ? AND ProductOrderStateId = ?",
                   receipt, state))
        .number();
}

/// The record on which an operation has been done.
Id done(Outcome outcome, Id record)
{
    EXPECT_TRUE(outcome);
    return record;
}

/// An automatic event, and the operation behind the clerk's action that raises it. `raise` answers the id of the
/// record that the message is about; `donor` 0 stands for that id.
struct Raising {
    const char* event;
    std::function<Id()> raise;
    Id donor;
    QString message;
    std::function<void()> prepare = {}; ///< Brings the charity to where the operation can be done.
    bool asksFirst = false;             ///< "آیا پیامک اتوماتیک ارسال شود؟", after the commit
};

void PrintTo(const Raising& raising, std::ostream* out)
{
    *out << raising.event;
}

const std::vector<Raising> raisings = {
    {"PersonNew",
     [] {
         return donors::insert({{"Name", "رضا"}, {"Family", "نادر"}, {"Mobile", "09120000099"}});
     },
     0, "رضا نادر گرامی، به جمع نیکوکاران ما خوش آمدید. شماره دهشمندی شما 4101 است."},
    {"EshterakNew",
     [] {
         return subscriptions::insert(demo::sampleDonor,
                                      {{"GhabzTypeId", 1}, {"Amount", 300'000}, {"StreetId", demo::sampleStreet}});
     },
     demo::sampleDonor, "محمد حسینی گرامی، اشتراک ماهانه شما به شماره 17 و مبلغ 300000 ریال ثبت شد. سپاسگزاریم."},
    {"EshterakActive", [] { return done(TEshterak(demo::sampleSubscription).SetActive(), demo::sampleSubscription); },
     demo::sampleDonor, "محمد حسینی گرامی، اشتراک 1 دوباره فعال شد. از همراهی شما سپاسگزاریم.",
     [] { ASSERT_TRUE(TEshterak(demo::sampleSubscription).SetHazf(today, 1, demo::sampleAgent, "")); }},
    {"EshterakHazf",
     [] {
         return done(TEshterak(demo::sampleSubscription).SetHazf(today, 1, demo::sampleAgent, ""),
                     demo::sampleSubscription);
     },
     demo::sampleDonor, "محمد حسینی گرامی، اشتراک 1 پایان یافت. از همراهی شما تا امروز سپاسگزاریم."},
    {"EshterakHazfMovaghat",
     [] {
         return done(TEshterak(demo::sampleSubscription).SetHazf(today, 1, demo::sampleAgent, "1406/01/15"),
                     demo::sampleSubscription);
     },
     demo::sampleDonor, "محمد حسینی گرامی، اشتراک 1 تا تاریخ 1406/01/15 متوقف شد."},
    {"EshterakNewGhabz",
     [] {
         return added("EshterakGhabz", [] {
             EXPECT_TRUE(TEshterakGhabz::InsertGhabz(today, 11, 1405, demo::sampleSubscription, 0, demo::sampleAgent));
         });
     },
     demo::sampleDonor, "محمد حسینی گرامی، قبض اشتراک بهمن به مبلغ 2000000 ریال صادر شد. شناسه پرداخت: {شناسه پرداخت}"},
    {"EshterakNewGhabzMoredi",
     [] {
         return added("EshterakGhabz", [] {
             EXPECT_TRUE(TEshterakGhabz::InsertGhabzMoredi(today, 1405, demo::sampleSubscription, 0, demo::sampleAgent,
                                                           70'000, "نذر"));
         });
     },
     demo::sampleDonor, "محمد حسینی گرامی، قبضی به مبلغ 70000 ریال بابت نذر صادر شد. شناسه پرداخت: {شناسه پرداخت}"},
    {"EshterakGhabzPardakht",
     [] {
         return done(TEshterakGhabz(demo::sampleSubscriptionReceipt()).PardakhtGhabz(payment),
                     demo::sampleSubscriptionReceipt());
     },
     demo::sampleDonor, "محمد حسینی گرامی، مبلغ 2000000 ریال بابت دي 1405 دریافت شد. نیکوکاری شما قبول باشد."},
    {"GholakPersonNew",
     [] {
         const Id box = db::queryValue("SELECT MIN(GholakId) FROM Gholak WHERE GholakStateId = 0").number();
         return placements::handOver(box, 201, {{"StreetId", demo::sampleStreet}, {"SabtDate", today}});
     },
     201, "فاطمه موسوی گرامی، قلک شماره 11 در تاریخ 1405/10/05 به شما تحویل شد. سپاسگزاریم."},
    {"GholakGhabzAmount",
     [] {
         return done(TGholakGhabz(demo::sampleBoxReceipt()).Shomaresh(450'000, today, ""), demo::sampleBoxReceipt());
     },
     demo::sampleDonor, "محمد حسینی گرامی، قلک شماره 1 شمارش شد و 450000 ریال به نام شما ثبت شد. قبول باشد."},
    {"GholakGabzMoredi",
     [] {
         return added("GholakGhabz", [] {
             EXPECT_TRUE(TGholakGhabz::CreateGhabzMoredi(today, 1405, demo::sampleBox, demo::sampleDonor, 0,
                                                         demo::sampleAgent, 90'000, "نذر"));
         });
     },
     demo::sampleDonor, "محمد حسینی گرامی، مبلغ 90000 ریال از قلک شماره 1 دریافت شد. قبول باشد."},
    {"ZebhEshterakNew",
     [] {
         return zebh::subscribe({{"PersonId", 201},
                                 {"GhabzTypeId", 1},
                                 {"AnimalTypeId", 1},
                                 {"ZebhPrice", 120'000'000},
                                 {"ZebhNumber", 2},
                                 {"InsertDate", today}});
     },
     201, "فاطمه موسوی گرامی، اشتراک ذبح ماهانه شما به شماره 6 ثبت شد. سپاسگزاریم."},
    {"ZebhNewGhabz",
     [] { return done(TZebhGhabz(demo::draftSacrificeReceipt).LockGhabz(), demo::draftSacrificeReceipt); },
     demo::sampleDonor, "محمد حسینی گرامی، قبض ذبح 1002 به مبلغ 17500000 ریال صادر شد. شناسه پرداخت: {شناسه پرداخت}"},
    {"ZebhPayGhabz",
     [] { return done(TZebhGhabz(demo::sampleSacrificeReceipt).PaidGhabz(payment), demo::sampleSacrificeReceipt); },
     demo::sampleDonor, "محمد حسینی گرامی، مبلغ 120000000 ریال بابت قبض ذبح 1001 دریافت شد. قبول باشد."},
    {"ZebhDoneState", [] { return done(zebh::complete(demo::sampleSacrificeOrder), demo::sampleSacrificeOrder); },
     demo::sampleDonor, "محمد حسینی گرامی، ذبح گوسفند سفارش 101 انجام شد. قبول باشد."},
    {"OrderNewGhabz", [] { return done(TOrderGhabz(demo::draftOrderReceipt).LockGhabz(), demo::draftOrderReceipt); },
     demo::sampleDonor, "محمد حسینی گرامی، قبض تاج گل 1002 به مبلغ 9000000 ریال صادر شد. شناسه پرداخت: {شناسه پرداخت}"},
    {"ProductOrderNew",
     [] {
         const Id order = orderIn(demo::draftOrderReceipt, Registered);
         return done(TOrderGhabz(demo::draftOrderReceipt).LockGhabz(), order);
     },
     demo::sampleDonor,
     "محمد حسینی گرامی، سفارش تاج گل یک طبقه برای مراسم بانو صدیقه نوری در تاریخ 1405/10/05 ثبت شد."},
    {"OrderPayGhabz",
     [] { return done(TOrderGhabz(demo::sampleOrderReceipt).PaidGhabz(payment), demo::sampleOrderReceipt); },
     demo::sampleDonor, "محمد حسینی گرامی، مبلغ 20000000 ریال بابت قبض تاج گل 1001 دریافت شد. سپاسگزاریم."},
    {"OrderDoneState",
     [] {
         const Id order = orderIn(301, Printed);
         orders::moveAndLog(order, {Printed, Installed, " تغییر به نصب شده", "تغییر به نصب شده"}, 0);
         return order;
     },
     301, "علی محمدی گرامی، سفارش تاج گل یک طبقه برای مراسم حاج تقی کاظمی نصب شد."},
    {"OrderSendState",
     [] {
         const Id order = orderIn(301, Installed);
         orders::moveAndLog(order, {Installed, Sent, " تغییر به ارسال شده", "تغییر به ارسال شده"}, demo::sampleAgent);
         return order;
     },
     301, "علی محمدی گرامی، سفارش استند یاس برای مراسم حاج تقی کاظمی به مسجد جامع ارسال شد.",
     [] {
         // The receipt's other order goes first, and raises nothing: the last one sent tells the donor.
         orders::move(orderIn(301, Printed), {Printed, Installed});
         orders::move(orderIn(301, Installed), {Installed, Sent}, demo::sampleAgent);
     }},
    {"CashNewPriceGhabz",
     [] { return done(TCash(demo::draftCashReceipt).LockGhabz(), demo::draftCashReceipt); },
     demo::sampleDonor,
     "محمد حسینی گرامی، قبض 1002 به مبلغ 5000000 ریال بابت صدقه صادر شد. سپاسگزاریم.",
     {},
     true},
    {"CashNewNoPriceGhabz", [] { return done(TCash(demo::draftCashReceipt).LockGhabz(), demo::draftCashReceipt); },
     demo::sampleDonor, "محمد حسینی گرامی، قبض 1002 بابت صدقه صادر شد. از هدیه شما سپاسگزاریم.",
     [] {
         db::update("Cash", {{"Price", false}, {"KalaId", 1}, {"Number", 20}},
                    equals("CashId", demo::draftCashReceipt));
     },
     true},
    {"CashPayState", [] { return done(TCash(demo::sampleCashReceipt).PaidGhabz(payment), demo::sampleCashReceipt); },
     demo::sampleDonor, "محمد حسینی گرامی، کمک شما به مبلغ 25000000 ریال بابت کمک به ایتام دریافت شد. قبول باشد."},
};

/// The demonstration charity, in which only the event under test is switched on, and nothing is sent at once.
class SmsEvent : public DatabaseTest, public testing::WithParamInterface<Raising> {
protected:
    SmsEvent()
    {
        demo::fill();
        DirectSMSAutoSend = false;
        db::update("SMSAuto", {{"Active", true}}, equals("Name", GetParam().event));
    }

    static QStringList queued() { return rows("SELECT PersonId, ObjectId, Message FROM SMSSend ORDER BY SMSId"); }

    /// What the donor is to read. A receipt's payment identifier is drawn by chance, so it is read from the receipt.
    static QString expectedText(Id object)
    {
        QString text = GetParam().message;
        if (const QString code = "{شناسه پرداخت}"; text.contains(code)) {
            const QString table = db::find("SMSAuto", "Name", GetParam().event).text("ObjectName");
            const Sql identifier("SELECT ShenasehPardakht FROM " + table + " WHERE " + table + "Id = ?", object);
            text.replace(code, db::queryValue(identifier).text());
        }
        return text;
    }
};

INSTANTIATE_TEST_SUITE_P(All, SmsEvent, testing::ValuesIn(raisings),
                         [](const auto& info) { return std::string(info.param.event); });

TEST_P(SmsEvent, IsQueuedOnceForItsDonorWithItsOperation)
{
    const Raising& raising = GetParam();
    if (raising.prepare)
        raising.prepare();
    db::execute("DELETE FROM SMSSend");

    {
        Transaction undone;
        raising.raise();
    }
    EXPECT_EQ(queued(), QStringList()) << "queued by an operation that was rolled back";

    const auto queuedFor = [&](Id object) {
        const Id donor = raising.donor != 0 ? raising.donor : object;
        return QStringList{QString("%1|%2|%3").arg(donor).arg(object).arg(expectedText(object))};
    };
    if (raising.asksFirst) {
        // The clerk is asked once the receipt is stored, and only a yes queues the message.
        prompts.answer(true);
        Transaction transaction;
        const Id object = raising.raise();
        EXPECT_EQ(queued(), QStringList()) << "queued before the clerk was asked";
        transaction.commit();
        EXPECT_EQ(queued(), queuedFor(object));
        return;
    }

    // A computer that stops right after the commit has queued the message all the same.
    inProcesses(1, [&](int) {
        Transaction transaction;
        transaction.afterCommit([] { ::kill(::getpid(), SIGKILL); });
        raising.raise();
        transaction.commit();
    });
    EXPECT_EQ(queued(), queuedFor(db::queryValue("SELECT MIN(ObjectId) FROM SMSSend").number()));
}

} // namespace
