#include "donors/records/Merge.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakGhabzClass.h"

using enum VREshterakField;

class SubscriptionRecord : public RecordsTest {
protected:
    TEshterak subscription{addSubscription(502, donor)};

    static QString stored(const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM Eshterak")).join('\n');
    }
    static QStringList changes()
    {
        return rows("SELECT MamorId, OldMonthAmount, NewMonthAmount, ChangeAmount FROM EshterakChange"
                    " ORDER BY EshterakChangeId");
    }
};

TEST_F(SubscriptionRecord, FieldsAreLoggedByNameAndNotStamped)
{
    const std::pair<VREshterakField, Value> edits[]{
        {TStreet, otherStreet}, {TAmount, "3,000,000,000"}, {TStreetRadif, "۳.5"}, {TMamorSabt, agent}, {TPhone, "111"},
        {TAmount, ""},          {TEshterakType, 6},
    };
    for (const auto& [field, value] : edits)
        EXPECT_TRUE(subscription.EditField(field, value));
    EXPECT_EQ(subscription.EditField(TAmount, "12x"), Outcome::Refused);
    EXPECT_EQ(prompts.take().size(), 1);

    EXPECT_EQ(stored("StreetId, Amount, StreetRadif, GhabzTypeId, EditInfo"), "2|3000000000|3.5|1|NULL");
    EXPECT_EQ(loggedChanges(), QStringList({"خيابان|بهار|آزادي", "قیمت|250000|3000000000", "مامور ایجاد||حسن نوري"}));
}

TEST_F(SubscriptionRecord, ANewDonorIsConfirmedAndTakesThePayments)
{
    ASSERT_TRUE(TEshterakGhabz::InsertGhabz("1403/01/01", 1, 1403, 502, 0, agent));
    ASSERT_TRUE(TEshterakGhabz(14030100005020).PardakhtGhabz(payment));
    const QStringList before = snapshot();

    EXPECT_FALSE(subscription.EditField(TDonorId, 999));
    prompts.answer(false);
    EXPECT_FALSE(subscription.EditField(TDonorId, otherDonor));
    EXPECT_EQ(prompts.take(), QStringList({"دهشمندی به شماره999 وجود ندارد.",
                                           "از تغییر دهشمند این اشتراک به مريم رضايي اطمینان کامل دارید؟"}));
    EXPECT_EQ(snapshot(), before);

    prompts.answer(true);
    EXPECT_TRUE(subscription.EditField(TDonorId, otherDonor));
    EXPECT_EQ(stored("PersonId"), "201");
    EXPECT_EQ(rows("SELECT PersonId, Eshterak FROM PersonAcc JOIN Person USING (PersonId)"), QStringList{"201|1"});
}

TEST_F(SubscriptionRecord, ADonorMergedAwayWhileTheChangeIsConfirmedIsRefusedInPersian)
{
    /// Says yes, once `meanwhile` has run.
    class AnsweredLate : public Prompts {
    public:
        explicit AnsweredLate(std::function<void()> meanwhile) : meanwhile(std::move(meanwhile)), usual(install(this))
        {
        }
        ~AnsweredLate() override { install(usual); }
        bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override
        {
            if (buttons == VRMsgButton::YesNo)
                meanwhile();
            usual->message(text, type, VRMsgButton::Ok);
            return true;
        }

    private:
        std::function<void()> meanwhile;
        Prompts* usual;
    };

    {
        const AnsweredLate merging(
            [this] { inProcesses(1, [](int) { EXPECT_TRUE(mergeDonors(donor, otherDonor)); }); });
        EXPECT_EQ(subscription.EditField(TDonorId, otherDonor), Outcome::Refused);
    }
    EXPECT_EQ(prompts.take(), QStringList({"از تغییر دهشمند این اشتراک به مريم رضايي اطمینان کامل دارید؟",
                                           "دهشمندی به شماره201 وجود ندارد."}));
    EXPECT_EQ(stored("PersonId"), "101");
}

TEST_F(SubscriptionRecord, AChangeOfAmountOrTypeIsCreditedByTheMonth)
{
    expectAllOrNothing([&] { return subscription.EditFieldAmountOrEshterakType(3'000'000, 6, agent); });
    EXPECT_TRUE(subscription.EditFieldAmountOrEshterakType(10'000'000'001, 2, otherAgent));
    EXPECT_TRUE(subscription.EditFieldAmountOrEshterakType(10'000'000'001, 2, agent));
    EXPECT_TRUE(subscription.EditFieldAmountOrEshterakType(5, 1, 0));
    EXPECT_EQ(subscription.EditFieldAmountOrEshterakType(5, 9, agent), Outcome::Failed);

    EXPECT_EQ(stored("Amount, GhabzTypeId"), "10000000001|2");
    EXPECT_EQ(changes(), QStringList({"1|250000|250000|0", "2|250000|5000000000|4999750000"}));
    // The agent as the picker lists him, family first; the registering agent above is logged name first.
    EXPECT_THAT(loggedChanges().value(1).toStdString(), testing::EndsWith("نوع اشتراك-نوري حسن|ماهانه|سالانه"));
}

TEST_F(SubscriptionRecord, EachPeriodTypeIsCreditedByTheMonthsOfItsPeriod)
{
    // From the monthly 250,000 rials, 1,200,000 a period of each type; one outside the schedule counts as a month.
    const std::pair<Id, Rials> monthlyOfType[]{{2, 600'000}, {3, 400'000},   {4, 300'000},  {5, 200'000},
                                               {6, 100'000}, {7, 1'200'000}, {1, 1'200'000}};
    QStringList credited;
    Rials before = 250'000;
    for (const auto& [type, monthly] : monthlyOfType) {
        ASSERT_TRUE(subscription.EditFieldAmountOrEshterakType(1'200'000, type, agent));
        credited << QString("1|%1|%2|%3").arg(before).arg(monthly).arg(monthly - before);
        before = monthly;
    }
    EXPECT_EQ(changes(), credited);
}

TEST_F(SubscriptionRecord, AnEndedSubscriptionKeepsItsAmount)
{
    ASSERT_TRUE(subscription.SetHazf("1405/10/01", removalReason, agent, ""));
    EXPECT_EQ(subscription.EditFieldAmountOrEshterakType(5, 1, agent), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{"امکان تغییر مبلغ در مشترکین غیر فعال وجود ندارد"});
    EXPECT_TRUE(subscription.EditFieldAmountOrEshterakType(5, 2, agent));
    EXPECT_EQ(stored("Amount, GhabzTypeId"), "250000|2");
    EXPECT_THAT(changes(), testing::IsEmpty());
}

TEST_F(SubscriptionRecord, EndsPausesAndComesBack)
{
    const QString removal = "Hazf, HazfDate, HazfTypeId, MamorHazfId, ReActiveDate";
    expectAllOrNothing([&] { return subscription.SetHazf("1405/10/01", removalReason, agent, "1406/01/01"); });
    EXPECT_EQ(stored(removal), "1|1405/10/01|1|1|1406/01/01");

    EXPECT_TRUE(subscription.SetActive());
    EXPECT_EQ(subscription.SetActive(), Outcome::Refused);
    EXPECT_EQ(stored(removal), "0|NULL|NULL|NULL|1405/10/05");

    const qint64 messages = db::count("SMSSend");
    EXPECT_TRUE(subscription.SetHazf("1405/10/02", removalReason, agent, ""));
    EXPECT_EQ(stored(removal), "1|1405/10/02|1|1|");
    EXPECT_EQ(db::count("SMSSend"), messages + 1);
    EXPECT_EQ(loggedChanges(), QStringList({"حذف اشتراك|فعال| حذف موقت اشتراک تا 1406/01/01",
                                            "فعال کردن اشتراک|حذف|فعال", "حذف اشتراک|فعال|حذف"}));
}
