#include "core/VRVar.h"
#include "donors/records/Merge.h"
#include "oneoff/records/CashClass.h"
#include "orders/records/OrderGhabzClass.h"
#include "records/ReceiptChecks.h"
#include "sacrifice/records/ZebhGhabzClass.h"

namespace {

using enum DeliveryState;

struct LineUnderTest {
    const char* name;
    const DeliveryLine& (*line)();
    std::unique_ptr<DeliveryReceipt> (*open)(Id);
};

template <class Record>
std::unique_ptr<DeliveryReceipt> openAs(Id id)
{
    return std::make_unique<Record>(id);
}

void PrintTo(const LineUnderTest& line, std::ostream* out)
{
    *out << line.name;
}

class DeliveryReceiptTest : public ReceiptTest, public testing::WithParamInterface<LineUnderTest> {
protected:
    DeliveryReceiptTest() { db::execute("UPDATE SMSAuto SET Active = 0 WHERE Name LIKE 'CashNew%'"); } // these ask

    const DeliveryLine& line() const { return GetParam().line(); }
    DeliveryReceipt receipt(Id id) const { return DeliveryReceipt(line(), id); }

    std::unique_ptr<DeliveryReceipt> entry() const
    {
        auto fresh = GetParam().open(-1);
        fresh->Add();
        fresh->PersonId = donor;
        fresh->MamorId = agent;
        fresh->Date = "1404/12/20";
        fresh->Year = 1404;
        fresh->Amount = fresh->AmountCreate = 5'000'000'000;
        fresh->Babat = "نذر";
        fresh->Cmnt = "شرح";
        return fresh;
    }

    Id draft() const
    {
        const auto fresh = entry();
        EXPECT_TRUE(fresh->saveChanges());
        return fresh->id();
    }

    Outcome pay(Id id) const { return receipt(id).PaidGhabz(payment); }

    ReceiptLine checked() const
    {
        return {
            .table = line().table,
            .line = line().accType,
            .paidState = Paid,
            .issue = [this] { return draft(); },
            .pay = [this](Id id) { return pay(id); },
            .paidRows = {"donor|101|5000000000|1404/12/20|1404|نذر|شرح", "agent|1|5000000000|1404/12/20|1404|نذر|شرح"}};
    }

    /// The given columns of a receipt, with "|" between them.
    QString columns(Id id, const QString& names) const
    {
        return rows(Sql("SELECT " + names + " FROM " + line().table.name + " WHERE ?", equals(line().keyColumn(), id)))
            .join('\n');
    }

    void debitCredit(AccType kind, Id key, Id number) const
    {
        db::insertNumbered(
            "Etebary", "EtebaryId",
            {{"PersonId", donor}, {"Amount", -1}, {"AccTypeId", kind}, {"ID", number}, {"GhabzId", key}});
    }
};

INSTANTIATE_TEST_SUITE_P(Lines, DeliveryReceiptTest,
                         testing::Values(LineUnderTest{"OneOff", oneOffLine, openAs<TCash>},
                                         LineUnderTest{"Order", orderLine, openAs<TOrderGhabz>},
                                         LineUnderTest{"Sacrifice", sacrificeLine, openAs<TZebhGhabz>}),
                         testing::PrintToStringParamName());

TEST_P(DeliveryReceiptTest, EveryStateAgainstEveryOperation)
{
    const auto lock = [&](Id id) { return receipt(id).LockGhabz(); };
    const auto paid = [&](Id id) { return pay(id); };
    const auto cancel = [&](Id id) { return receipt(id).EbtalGhabz(); };
    expectStateTable(checked(),
                     {{"lock", lock},
                      {"pay", paid},
                      {"return", [&](Id id) { return receipt(id).ReturnGhabz(); }},
                      {"cancel", cancel},
                      {"transfer", [&](Id id) { return receipt(id).EnteghalGhabz(otherAgent); }},
                      {"print", [&](Id id) { return receipt(id).PrintGhabz(); }},
                      {"save", [&](Id id) { return GetParam().open(id)->saveChanges(); }}},
                     {{4, {}, "1 2 - 3 - 4 4"},
                      {1, lock, "- 2 - 3 1 1 -"}, // an order receipt is edited in collection only on its day
                      {2, paid, "- - 1 - - 2 -"},
                      {3, cancel, "- - - - - 3 -"}});
}

TEST_P(DeliveryReceiptTest, EachOperationIsAllOrNothing)
{
    const auto fresh = entry();
    expectAllOrNothing([&] { return fresh->saveChanges(); });
    const Id id = fresh->id();
    expectAllOrNothing([&] { return receipt(id).LockGhabz(); });
    expectAllOrNothing([&] { return pay(id); });
    debitCredit(line().accType, fresh->id(), fresh->GhabzNo);
    expectAllOrNothing([&] { return receipt(id).ReturnGhabz(); });
    ASSERT_TRUE(pay(id));
    expectAllOrNothing([&] { return receipt(id).remove(); });
    EXPECT_EQ(db::count(line().table.name) + db::count("PersonAcc") + db::count("MamorAcc"), 0);
}

TEST_P(DeliveryReceiptTest, EightComputersPayEachReceiptOnce)
{
    expectEachPaidOnce(checked());
}

TEST_P(DeliveryReceiptTest, AKilledBatchLeavesTheLedgersWhole)
{
    expectKillsLeaveLedgersWhole(checked());
}

TEST_P(DeliveryReceiptTest, OperationsWriteTheirColumns)
{
    const QString payColumns = "PardakhtTypeId, PardakhtCmnt, VosoolUserId, VosoolDate";
    DeliveryReceipt record = receipt(draft());
    const Id id = record.id();

    ASSERT_TRUE(record.PaidGhabz(payment));
    EXPECT_EQ(columns(id, payColumns), "1|نقد|1|1405/10/01");
    EXPECT_EQ(rows("SELECT ObjectId FROM SMSSend"), QStringList{QString::number(id)});

    ASSERT_TRUE(record.ReturnGhabz());
    EXPECT_EQ(columns(id, payColumns), "NULL||1|");

    ASSERT_TRUE(record.EnteghalGhabz(otherAgent) && record.PrintGhabz() && record.PrintGhabz());
    ASSERT_TRUE(record.saveNote({.entered = {{"Cmnt", "فوری"}, {"Peyk", true}}}));
    EXPECT_EQ(columns(id, "MamorId, PrintNo, PrintDate, Cmnt, Peyk"), "2|2|1405/10/05|فوری|1");

    ASSERT_TRUE(record.EbtalGhabz());
    EXPECT_EQ(columns(id, "Amount, AmountCreate, VosoolDate, EbtalDate"), "0|5000000000|NULL|1405/10/05");
    EXPECT_EQ(record.state(), Cancelled);
    EXPECT_EQ(record.Amount, 0);
    EXPECT_EQ(prompts.take(), QStringList());

    EXPECT_EQ(record.EbtalGhabz(), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{"این قبض قبلا باطل شده است"});
}

TEST_P(DeliveryReceiptTest, AReceiptGivenToAnotherAgentMeanwhileIsNotPaid)
{
    const Id id = draft();
    DeliveryReceipt shown = receipt(id);
    inProcesses(1, [&](int) { EXPECT_TRUE(receipt(id).LockGhabz() && receipt(id).EnteghalGhabz(otherAgent)); });
    prompts.take();
    const QStringList moved = snapshot();
    EXPECT_EQ(shown.PaidGhabz(payment), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{"قبض " + QString::number(id) +
                                          " در این میان به مامور رضا امامي منتقل شده است و پرداخت نشد."});
    EXPECT_EQ(snapshot(), moved);
    EXPECT_TRUE(pay(id));
}

TEST_P(DeliveryReceiptTest, WithoutAnAgentOnlyTheDonorIsPostedAndNoTextIsTooLong)
{
    const auto fresh = entry();
    fresh->MamorId = 0;
    fresh->Babat = fresh->Cmnt = QString(4000, u'ن');
    ASSERT_TRUE(fresh->saveChanges() && fresh->PaidGhabz(payment));
    EXPECT_EQ(rows("SELECT LENGTH(Babat), LENGTH(Cmnt), GroupID FROM PersonAcc"), QStringList{"4000|4000|NULL"});
    EXPECT_EQ(db::count("MamorAcc"), 0);
}

TEST_P(DeliveryReceiptTest, UndoingAPaymentTakesOnlyItsOwnRowsAndItsCreditDebit)
{
    for (const auto undo : {&DeliveryReceipt::ReturnGhabz, &DeliveryReceipt::remove}) {
        DeliveryReceipt record = receipt(draft());
        ASSERT_TRUE(record.PaidGhabz(payment));
        db::insertAtBranch("PersonAcc", "PersonAccId",
                           {{"PersonId", donor}, {"AccTypeId", AccType::Eshterak}, {"ID", record.id()}});
        debitCredit(line().accType, record.id(), record.GhabzNo);
        debitCredit(AccType::Eshterak, record.id(), record.GhabzNo);
        debitCredit(line().accType, record.id() + 1, record.GhabzNo); // the same number at the next branch

        ASSERT_TRUE((record.*undo)());
    }
    EXPECT_EQ(rows("SELECT AccTypeId FROM PersonAcc"), QStringList({"1", "1"}));
    EXPECT_EQ(db::count("Etebary"), 4);
    EXPECT_FALSE(db::exists("Etebary", Sql("GhabzId % 100 = 1 AND AccTypeId = ?", line().accType)));
}

TEST_P(DeliveryReceiptTest, AnEntryLeftOpenUndoesNothingDoneElsewhere)
{
    const Id id = draft();
    const auto open = GetParam().open(id);
    open->Modify();
    open->Amount = 1;

    ASSERT_TRUE(pay(id));
    const QStringList paid = snapshot();
    EXPECT_EQ(open->saveChanges(), Outcome::Refused);
    EXPECT_EQ(prompts.take(), QStringList{line().notEditableText});
    EXPECT_EQ(open->EbtalGhabz(), Outcome::Refused);
    EXPECT_EQ(snapshot(), paid);

    ASSERT_TRUE(receipt(id).remove());
    EXPECT_EQ(open->saveChanges(), Outcome::Refused);
    EXPECT_EQ(pay(id), Outcome::Refused);
    EXPECT_EQ(db::count(line().table.name), 0);
}

TEST_P(DeliveryReceiptTest, AnOlderEntrySavesOnlyItsOwnChangesAndRefusesToUndoAnothers)
{
    const Id id = draft();
    const auto commenting = GetParam().open(id);
    const auto redating = GetParam().open(id);
    inProcesses(1, [&](int) {
        const auto newer = GetParam().open(id);
        newer->Modify();
        newer->PersonId = otherDonor;
        newer->Date = "1404/12/25";
        newer->Amount = newer->AmountCreate = 7'000'000;
        newer->MamorId = otherAgent;
        ASSERT_TRUE(newer->saveChanges());
    });
    const QString theirs = columns(id, "PersonId, Date, Amount, AmountCreate, MamorId");

    commenting->Cmnt = "شرح درست";
    ASSERT_TRUE(commenting->saveChanges());
    EXPECT_EQ(columns(id, "PersonId, Date, Amount, AmountCreate, MamorId, Cmnt"), theirs + "|شرح درست");
    EXPECT_EQ(commenting->PersonId, otherDonor);

    redating->Date = "1404/12/28";
    redating->Babat = "صدقه";
    redating->MamorId = agent + 2;
    EXPECT_EQ(redating->saveChanges(), Outcome::Refused);
    EXPECT_EQ(prompts.take(),
              QStringList{"کاربر دیگری پس از باز شدن این فرم «تاریخ»، «مامور» را تغییر داده است و چیزی ذخیره نشد."
                          "\nفرم را ببندید و دوباره باز کنید تا تغییر او را ببینید."});
    EXPECT_EQ(columns(id, "PersonId, Date, Amount, AmountCreate, MamorId, Cmnt, Babat"), theirs + "|شرح درست|نذر");
    EXPECT_EQ(redating->Date + redating->Babat, "1404/12/28صدقه");

    ASSERT_TRUE(pay(id));
    const QString amount = columns(id, "Amount");
    EXPECT_EQ(ledgerRows(line().accType, id), QStringList({"donor|201|" + amount + "|1404/12/25|1404|نذر|شرح درست",
                                                           "agent|2|" + amount + "|1404/12/25|1404|نذر|شرح درست"}));
}

TEST_P(DeliveryReceiptTest, ADonorMergedAwayBeforeTheSaveIsRefusedInPersianUnlessTheEntryLeavesHimAlone)
{
    const auto fresh = entry();
    const Id ofOther = draft(), ofDonor = draft();
    db::update(line().table.name, {{"PersonId", otherDonor}}, equals(line().keyColumn(), ofOther));
    const auto redonoring = GetParam().open(ofOther);
    redonoring->PersonId = donor;
    const auto commenting = GetParam().open(ofDonor);
    commenting->Cmnt = "شرح درست";
    inProcesses(1, [](int) { EXPECT_TRUE(mergeDonors(otherDonor, donor)); });
    const QStringList merged = snapshot();

    for (const auto& refused : {fresh.get(), redonoring.get()}) {
        EXPECT_EQ(refused->saveChanges(), Outcome::Refused);
        EXPECT_EQ(prompts.take(), QStringList{"دهشمندی به شماره101 وجود ندارد."});
        EXPECT_EQ(refused->PersonId, donor);
    }
    EXPECT_EQ(snapshot(), merged);

    ASSERT_TRUE(commenting->saveChanges());
    EXPECT_EQ(columns(ofDonor, "PersonId, Cmnt"), "201|شرح درست");
}

TEST_P(DeliveryReceiptTest, KeysAndNumbersAreCountedForEachBranch)
{
    EXPECT_EQ(draft(), 101);
    CurrentBranchId = 7;
    EXPECT_EQ(draft(), 107);
    EXPECT_EQ(receipt(draft()).GhabzNo, 2);
    EXPECT_EQ(line().findByNumber(1), 107);

    const auto duplicate = entry();
    duplicate->GhabzNo = 2;
    EXPECT_EQ(duplicate->saveChanges(), Outcome::Refused);

    CurrentBranchId = 100;
    EXPECT_EQ(line().findByNumber(1), 101);
    prompts.take();
    EXPECT_EQ(entry()->saveChanges(), Outcome::Failed);
    EXPECT_EQ(prompts.take(), QStringList{"كد شعبه نا معتبر است"});
}

TEST_P(DeliveryReceiptTest, EightComputersNeverIssueOneNumberTwice)
{
    inProcesses(8, [&](int) {
        for (int i = 0; i < 3; ++i)
            draft();
    });
    EXPECT_EQ(db::queryValue(Sql("SELECT COUNT(DISTINCT " + line().numberColumn() + ") FROM " + line().table.name)),
              24);
}

TEST_P(DeliveryReceiptTest, ANewReceiptStoresNothingAsItsLineDoes)
{
    const Id id = draft();
    EXPECT_EQ(columns(id, "Tell, PardakhtCmnt, VosoolDate, EbtalDate, PrintDate"),
              line().accType == AccType::Cash ? "||||" : "NULL|NULL|NULL|NULL|NULL");
    EXPECT_EQ(columns(id, "PardakhtTypeId, VosoolUserId, ShiftId, PrintNo, UserId, BranchId"), "NULL|NULL|NULL|0|1|1");
    EXPECT_THAT(receipt(id).ShenasehPardakht(), testing::AllOf(testing::Ge(100000), testing::Le(999998)));
}

using OneOffReceiptTest = RecordsTest;

TEST_F(OneOffReceiptTest, GoodsChangedToMoneyLoseTheirGoodsAndTheIssuedAmountFollows)
{
    db::insert("Kala", {{"KalaId", 1}});
    TCash gift;
    gift.Add();
    gift.PersonId = donor;
    gift.KalaId = 1;
    gift.Amount = 300;
    ASSERT_TRUE(gift.SaveChanges());
    EXPECT_EQ(rows("SELECT Price, KalaId, AmountCreate FROM Cash"), QStringList{"0|1|300"});

    TCash edited(gift.CashId());
    edited.Modify();
    edited.Price = true;
    edited.Amount = 700;
    ASSERT_TRUE(edited.SaveChanges());
    EXPECT_EQ(rows("SELECT Price, KalaId, AmountCreate FROM Cash"), QStringList{"1|NULL|700"});
    EXPECT_EQ(edited.EditInfo(), TLib::UserInfo());
}

TEST_F(OneOffReceiptTest, MakingItFinalSaysSoAndAsksBeforeTheMessageOfItsKind)
{
    db::execute("UPDATE SMSAuto SET Message = Name");
    for (const auto& [money, send] : {std::pair{true, true}, {true, false}, {false, true}}) {
        TCash gift;
        gift.Add();
        gift.PersonId = donor;
        gift.Price = money;
        prompts.answer(send);
        ASSERT_TRUE(gift.SaveChanges() && gift.LockGhabz());
        EXPECT_EQ(prompts.take(), QStringList({"قبض قطعی شد", "آیا پیامک اتوماتیک ارسال شود؟"}));
    }
    EXPECT_EQ(rows("SELECT ObjectId, Message FROM SMSSend ORDER BY SMSId"),
              QStringList({"101|CashNewPriceGhabz", "301|CashNewNoPriceGhabz"}));
}

} // namespace
