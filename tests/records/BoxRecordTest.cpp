#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakGhabzClass.h"
#include "boxes/records/GholakLib.h"
#include "boxes/records/GholakPersonClass.h"
#include "core/VRVar.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"
#include "sms/records/Projehsms.h"

class BoxRecord : public RecordsTest {
protected:
    const Id box = boxKey(125, lastingBoxType), otherBox = boxKey(7, lastingBoxType);
    const BoxRemoval removal{"1405/10/01", removalReason, agent};
    TGholakPerson placement = TGholakPerson::byKey(placeBox(box, donor));

    static QString donorFlags() { return rows("SELECT Gholak FROM Person ORDER BY PersonId").join(' '); }
    static QStringList removals()
    {
        return rows("SELECT Hazf, HazfDate, HazfTypeId, MamorHazfId FROM GholakPerson ORDER BY GholakPersonId");
    }
};

TEST_F(BoxRecord, ChangesAreLoggedUnderThePlacementAndItsBox)
{
    EXPECT_TRUE(placement.set({{"Mobile", "09120000001"}, {"TakhliehTypeId", 6}, {"StreetRadif", 1.5}}));
    EXPECT_EQ(rows("SELECT TableId, FieldName, OldValue, NewValue FROM LogData ORDER BY LogDataId"),
              QStringList({"101|زمان  تخلیه|ماهانه|سالانه", "101|ردیف خیابان|0|1.5"}));
    EXPECT_EQ(loggedActions().value(0), "تغيير زمان تخیله|ويرايش زمان تخیله|12511");
}

TEST_F(BoxRecord, RemovalAndReactivationKeepTheBoxAndTheDonorInStep)
{
    TGholakPerson second = TGholakPerson::byKey(placeBox(otherBox, donor));
    expectAllOrNothing([&] { return placement.remove(removal); });
    EXPECT_EQ(placement.remove(removal), Outcome::Refused);
    EXPECT_EQ(TGholak(box).State(), GholakState::NotPlaced);
    EXPECT_EQ(donorFlags(), "1 NULL");
    EXPECT_TRUE(second.remove(removal));
    EXPECT_EQ(donorFlags(), "0 NULL");

    expectAllOrNothing([&] { return placement.reactivate(); });
    EXPECT_EQ(removals(), QStringList({"0|NULL|NULL|NULL", "1|1405/10/01|1|1"}));
    EXPECT_EQ(TGholak(box).State(), GholakState::Placed);
    EXPECT_EQ(donorFlags(), "1 NULL");
}

TEST_F(BoxRecord, ADonorWhoHeldTheBoxTwiceHasTwoPlacements)
{
    ASSERT_TRUE(placement.remove(removal));
    const Id again = placeBox(box, donor);
    EXPECT_EQ(TGholakPerson(box, donor, true).id(), placement.id());
    EXPECT_EQ(TGholakPerson(box, donor, false).id(), again);

    EXPECT_EQ(placement.reactivate(), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{"این قلک تحویل شخص دیگری است و قابل تحویل نیست"});

    ASSERT_TRUE(TGholakPerson::activeOf(box).remove(removal));
    EXPECT_EQ(TGholakPerson(box, donor, true).id(), again);
    EXPECT_EQ(TGholakPerson::activeOf(box).remove(removal), Outcome::Refused);
}

TEST_F(BoxRecord, ANewDonorTakesTheBoxsPaymentsAndTheFlag)
{
    placeBox(otherBox, donor);
    for (const Id paid : {box, otherBox})
        ASSERT_TRUE(TGholakGhabz::CreateGhabzMoredi("1403/02/03", 1403, paid, donor, 0, agent, 9, ""));
    ASSERT_TRUE(TGholakPerson::activeOf(otherBox).remove(removal));

    const QStringList before = snapshot();
    EXPECT_FALSE(placement.setDonorId(999));
    prompts.answer(false);
    EXPECT_FALSE(placement.setDonorId(otherDonor));
    EXPECT_EQ(snapshot(), before);

    prompts.answer(true);
    EXPECT_TRUE(placement.setDonorId(otherDonor));
    EXPECT_EQ(rows("SELECT GroupID, PersonId FROM PersonAcc ORDER BY 1"), QStringList({"711|101", "12511|201"}));
    EXPECT_EQ(rows("SELECT GholakId, PersonId FROM GholakGhabz ORDER BY 1"), QStringList({"711|101", "12511|201"}));
    EXPECT_EQ(donorFlags(), "0 1");
}

TEST_F(BoxRecord, TheBoxsWaitingMessagesFollowTheNewDonorAndTheSentOnesStay)
{
    DirectSMSAutoSend = false;
    ASSERT_TRUE(TGholakGhabz::CreateGhabzMoredi("1403/02/03", 1403, box, donor, 0, agent, 9, ""));
    const Id receipt = db::queryRow("SELECT GholakGhabzId FROM GholakGhabz").number("GholakGhabzId");
    raiseSmsEvent("GholakPersonNew", placement.id());
    const SmsTopic ofReceipts{"Gholak", "GholakGhabz"};
    Tprojehsms::Requestsms("{نام كامل} عزیز، قلک شما فردا تخلیه می شود.", ofReceipts, receipt);
    for (const char* done : {"Send = 1", "ClaimedAt = 1"}) {
        const auto SMSId = Tprojehsms::Requestsms("{نام كامل} گرامی، سپاس.", ofReceipts, receipt);
        db::execute(Sql(QString("UPDATE SMSSend SET %1 WHERE SMSId = ?").arg(done), *SMSId));
    }
    const auto messages = [] {
        return rows("SELECT PersonId, Mobile, Message, Send, ClaimedAt FROM SMSSend ORDER BY SMSId");
    };
    const QStringList before = messages();
    ASSERT_EQ(before.size(), 5);

    prompts.answer(true);
    EXPECT_TRUE(placement.setDonorId(otherDonor));
    EXPECT_EQ(prompts.take(), QStringList({"از تغییر دهشمند این قلک به مريم رضايي اطمینان کامل دارید؟",
                                           "1 پیامک در انتظار ارسال این قلک برای دهشمند پیشین نوشته شده بود و پس"
                                           " گرفته شد."}));
    // In the words of their events, now for her; the clerk's own text could be read only by him.
    EXPECT_EQ(
        messages(),
        QStringList({"201|09120000002|مريم رضايي گرامی، مبلغ 9 ریال از قلک شماره 125 دریافت شد. قبول باشد.|0|NULL",
                     "201|09120000002|مريم رضايي گرامی، قلک شماره 125 در تاریخ  به شما تحویل شد. سپاسگزاریم.|0|NULL",
                     before[3], before[4]}));
}

TEST_F(BoxRecord, ListsOfferWhatCanBeChosen)
{
    using namespace TGholakLib;
    db::execute("UPDATE Mamor SET Active = 0 WHERE MamorId = 1");
    db::execute(
        "INSERT INTO Street (StreetId, StreetName, MamorTakhliehId, Active) VALUES (3, 'x', 1, 0), (4, 'y', NULL, 1)");

    EXPECT_EQ(rows(CreateMamorList()), QStringList{"2|امامي رضا"});
    EXPECT_EQ(rows(CreateAllMamorList()), QStringList({"2|امامي رضا", "1|نوري حسن"}));
    EXPECT_EQ(rows(CreateMamorStreetList(0)), QStringList({"2|آزادي", "1|بهار"}));
    EXPECT_EQ(rows(CreateMamorStreetList(agent)), QStringList{"1|بهار"});
    EXPECT_EQ(rows(CreateUserList()) + rows(CreateVosoolUserList()), QStringList({"1|سيستم مدير", "1|مدير سيستم"}));
    EXPECT_THAT(CreateGhabzDoreh(5).numbers("MonthTypeId"), testing::ElementsAre(61, 62));
    EXPECT_EQ(LastRow("Gholak", "GholakId"), box);

    db::execute("INSERT INTO Matn (MatnId, MatnText) VALUES (1, 'x')");
    for (const auto list : {CreateGholakTypesList, CreateTakhliehTypesList, CreateMatnList, CreateGholakGhabzStateList,
                            CreateGholakStateList, CreateGhabzTypesList, CreateHazfTypeList})
        EXPECT_FALSE(db::query(list()).isEmpty());
}

using BoxTypes = DatabaseTest;

TEST_F(BoxTypes, KeysHaveTwoDigitsFromTheStart)
{
    Transaction transaction;
    for (const auto& [largest, next] : {std::pair{0, 11}, {3, 14}, {11, 12}}) {
        if (largest != 0)
            db::insert("GholakType", {{"GholakTypeId", largest}});
        EXPECT_EQ(TGholakLib::newGholakTypeId(), next);
    }
}
