#include "core/VRVar.h"
#include "oneoff/records/CashClass.h"
#include "orders/records/OrderGhabzClass.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/records/ZebhGhabzClass.h"
#include "sms/records/Projehsms.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakGhabzClass.h"

namespace {

/// A record of the donor, with the messages about it or its receipts or items that its change must take along.
struct Subject {
    std::vector<std::pair<QString, Id>> events; ///< Raised by hand where its making raises none.
    SmsTopic clerksTopic;                       ///< Of a text of the clerk's own, and of one that was sent.
    Id clerksObject;
    std::function<Outcome()> change; ///< Gives it to the other donor.
};

struct DonorChange {
    const char* name;
    std::function<Subject()> make;
    const char* record; ///< As the message about withdrawn texts names it.
    bool asks = false;  ///< Whether the change is confirmed first.
};

void PrintTo(const DonorChange& change, std::ostream* out)
{
    *out << change.name;
}

constexpr Id donor = 101, otherDonor = 201, agent = 1;

/// A draft of `Receipt` for the donor, saved with `save`.
template <class Receipt>
Id draft(const std::function<Outcome(Receipt&)>& save = &Receipt::saveChanges)
{
    Receipt receipt;
    receipt.Add();
    receipt.PersonId = donor;
    receipt.MamorId = agent;
    receipt.Date = "1404/12/20";
    receipt.Year = 1404;
    receipt.Amount = receipt.AmountCreate = 5'000'000;
    receipt.Babat = "نذر";
    EXPECT_TRUE(save(receipt));
    return receipt.id();
}

template <class Receipt>
std::function<Outcome()> toOtherDonor(Id id)
{
    return [id] {
        Receipt receipt(id);
        receipt.PersonId = otherDonor;
        return receipt.saveChanges();
    };
}

const DonorChange changes[]{
    {"Subscription",
     [] {
         const Id subscription = addSubscription(502, donor);
         EXPECT_TRUE(TEshterakGhabz::InsertGhabz("1403/01/01", 1, 1403, subscription, 0, agent)); // queues its event
         return Subject{{{"EshterakNew", subscription}}, {"Eshterak", "EshterakGhabz"}, 14030100005020, [=] {
                            return TEshterak(subscription).EditField(VREshterakField::TDonorId, otherDonor);
                        }};
     },
     "این اشتراک", true},
    {"SacrificeSubscription",
     [] {
         db::insert("ZebhEshterak", {{"ZebhEshterakId", 1}, {"PersonId", donor}, {"GhabzTypeId", 1}});
         return Subject{{{"ZebhEshterakNew", 1}}, {"Zebh", "ZebhEshterak"}, 1, [] {
                            return TZebhEshterak(1).set("PersonId", otherDonor);
                        }};
     },
     "این اشتراک"},
    {"OneOffReceipt",
     [] {
         const Id receipt = draft<TCash>();
         return Subject{{{"CashPayState", receipt}}, {"Cash", "Cash"}, receipt, toOtherDonor<TCash>(receipt)};
     },
     "این قبض"},
    {"OrderReceipt",
     [] {
         const Id receipt = draft<TOrderGhabz>();
         db::insert("ProductOrder", {{"ProductOrderId", 1}, {"OrderGhabzId", receipt}});
         return Subject{{{"OrderNewGhabz", receipt}}, {"Order", "ProductOrder"}, 1, toOtherDonor<TOrderGhabz>(receipt)};
     },
     "این قبض"},
    {"SacrificeReceipt",
     [] {
         TZebhOrder sheep;
         sheep.Add();
         sheep.AnimalTypeId = 1;
         sheep.ZebhNumber = 1;
         const Id receipt = draft<TZebhGhabz>([&](TZebhGhabz& entry) { return entry.saveWith(sheep); });
         const Id line = TZebhGhabz(receipt).order().ZebhOrderId();
         return Subject{{{"ZebhNewGhabz", receipt}, {"ZebhDoneState", line}},
                        {"Zebh", "ZebhGhabz"},
                        receipt,
                        toOtherDonor<TZebhGhabz>(receipt)};
     },
     "این قبض"},
};

class DonorChangeTest : public RecordsTest, public testing::WithParamInterface<DonorChange> {
protected:
    DonorChangeTest() { DirectSMSAutoSend = false; }
    ~DonorChangeTest() override { DirectSMSAutoSend = true; }

    static QStringList messages(const QString& where)
    {
        return rows(Sql("SELECT PersonId, Mobile, Message FROM SMSSend WHERE " + where + " ORDER BY SMSId"));
    }
};

TEST_P(DonorChangeTest, TheWaitingMessagesFollowTheNewDonorAndTheSentOnesStay)
{
    const Subject subject = GetParam().make();
    const qint64 queued = db::count("SMSSend");
    for (const auto& [event, object] : subject.events)
        raiseSmsEvent(event, object);
    ASSERT_EQ(db::count("SMSSend"), queued + qint64(subject.events.size()));
    Tprojehsms::Requestsms("{نام كامل} عزیز، فردا با شما تماس می گیریم.", subject.clerksTopic, subject.clerksObject);
    const auto sent = Tprojehsms::Requestsms("{نام كامل} گرامی، سپاس.", subject.clerksTopic, subject.clerksObject);
    ASSERT_TRUE(sent);
    db::execute(Sql("UPDATE SMSSend SET Send = 1 WHERE SMSId = ?", *sent));
    const QStringList written = messages("Send = 0"), gone = messages("Send = 1");
    prompts.take();

    if (GetParam().asks)
        prompts.answer(true);
    ASSERT_TRUE(subject.change());

    // Each in its event's words, now for her; the clerk's own text could be read only by him, and is withdrawn.
    QStringList forHer;
    for (QString message : written.first(written.size() - 1))
        forHer << "201|09120000002|" + message.section('|', 2).replace("علي احمدي", "مريم رضايي");
    EXPECT_EQ(messages("Send = 0"), forHer);
    EXPECT_EQ(messages("Send = 1"), gone);
    EXPECT_EQ(prompts.take().value(GetParam().asks ? 1 : 0), QString("1 پیامک در انتظار ارسال ") + GetParam().record +
                                                                 " برای دهشمند پیشین نوشته شده بود و پس گرفته شد.");
}

INSTANTIATE_TEST_SUITE_P(DonorChanges, DonorChangeTest, testing::ValuesIn(changes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
