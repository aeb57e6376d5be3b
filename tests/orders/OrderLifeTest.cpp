#include "WorkListFixture.h"
#include "core/Files.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"
#include "db/ProgramSettings.h"
#include "receipts/records/Credit.h"

namespace {

/// One order from its ceremony to the seventh day, through the screens alone.
class OrderLife : public WorkListFixture {
protected:
    // The keys that follow those of the demonstration data.
    static constexpr Id donor = 401, ceremony = 601, receipt = 901, wreathReceipt = 1001;
    static constexpr Id wreath = 1401, companion = 1501, stand = 1601;

    OrderLife()
    {
        settings::set("POrderAutoCreateHaftehCeremony", true);
        settings::set("POrderAutoSendForHaftehPrice", 500'000);
        db::remove("Etebary", equals("PersonId", donor));
        credit::payIn(donor, 20'000'000, TodaySolarDate, 1);
    }

    /// The state, amount and count of each of the new receipts.
    static QStringList receipts()
    {
        return rows(Sql("SELECT OrderGhabzStateId, Amount, Number FROM OrderGhabz WHERE OrderGhabzId >= ? "
                        "ORDER BY OrderGhabzId",
                        receipt));
    }

    /// The states of the wreath, its companion and the stand.
    static QString states()
    {
        return rows(
                   Sql("SELECT ProductOrderStateId FROM ProductOrder WHERE ProductOrderId >= ? ORDER BY ProductOrderId",
                       wreath))
            .join(' ');
    }

    /// What the new receipts have posted to the donor's ledger, and the credit that is left.
    static QString accounts()
    {
        return rows(Sql("SELECT (SELECT COALESCE(SUM(Amount), 0) FROM PersonAcc WHERE AccTypeId = 5 AND ID >= ?), "
                        "(SELECT SUM(Amount) FROM Etebary WHERE PersonId = ?)",
                        receipt, donor))
            .value(0);
    }

    void choosePlace(Id place)
    {
        user.onDialog("PlaceSearchForm", [=, this] { GridDriver(user).doubleClick(place); });
        user.trigger("aSearchPlace");
    }

    void enterCeremony()
    {
        user.open("CeremonyListForm");
        user.onDialog("CeremonyEditForm", [this] {
            user.onDialog("NewCeremonyOwnerForm", [this] {
                user.type("استاد بهرام");
                user.press("Enter");
            });
            user.trigger("aNewCeremonyOwner");
            choosePlace(demo::samplePlace);
            user.type("StartTimeEdit", "1700");
            user.press("Ctrl+S");
        });
        user.press("Ctrl+N");
        EXPECT_EQ(GridDriver(user)->currentKey(), ceremony);
    }

    void takeOrderAndMakeItFinal()
    {
        const auto addProduct = [this](const QString& giver, Id type, bool seventhDay) {
            user.onDialog("AddProductToOrderForm", [=, this] {
                user.type("EhdakonandehEdit", giver);
                user.choose("ProductTypeCombo", type);
                user.tick("SendForHaftehCheck", seventhDay);
                user.press("Ctrl+S");
            });
            user.press("F1");
        };
        user.open("OrderListForm");
        user.onDialog("OrderEditForm", [&] {
            user.type("DonorIdEdit", QString::number(donor));
            user.onDialog("CeremonySearchForm", [this] { GridDriver(user).doubleClick(ceremony); });
            user.focus("CeremonyCombo");
            user.press("Ctrl+F");
            addProduct("برادران رسا", 11, true);
            addProduct("همسفران", 12, false);
            user.press("Ctrl+S");
        });
        user.onDialog("OrderGhabzDetailsForm", [this] {
            EXPECT_EQ(receipts(), QStringList{"4|20500000|3"});
            user.press("F1; Esc");
        });
        user.press("Ctrl+N");
        EXPECT_EQ(GridDriver(user)->currentKey(), receipt);
        EXPECT_EQ(receipts(), QStringList{"1|20500000|3"});
        EXPECT_EQ(states(), "4 0 4");
    }

    void prepareByBatch()
    {
        turnTo(Registered).tick({wreath, stand});
        user.trigger("aChangeStartToBefore");
        EXPECT_EQ(states(), "5 0 5");
        const auto labels = reports.take();
        ASSERT_EQ(labels.size(), 2u);
        labels[0].expectTexts({"برادران رسا", "استاد بهرام", "مسجد جامع"});

        turnTo(InPreparation).tick({stand, wreath});
        user.trigger("aEhdakonandehPrint");
        EXPECT_EQ(readFile(installation.folder() + "/Order/202612261030.txt"), "\uFEFFهمسفران\rبرادران رسا\r");
        user.trigger("aChangeBeforeToDoing");
        EXPECT_EQ(states(), "0 0 0");
    }

    void deliverByNumber()
    {
        const auto step = [this](Tab tab, const QString& field, Id order, const QString& expected) {
            turnTo(tab);
            if (tab == Installed)
                user.choose("MamorCombo", demo::sampleAgent);
            EXPECT_EQ(enter(field, order), done);
            EXPECT_EQ(states(), expected);
        };
        step(Printed, "ProductOrderId1", wreath, "1 0 0");
        step(Printed, "ProductOrderId1", stand, "1 0 1");
        step(Installed, "ProductOrderId2", wreath, "2 0 1");
        step(Sent, "ProductOrderId3", wreath, "3 0 1");
        step(Returned, "ProductOrderId4", wreath, "2 0 1");
        EXPECT_EQ(progressOf(wreath), "2|1");
    }

    void inDetailsOf(Id order, const std::function<void()>& work)
    {
        user.onDialog("OrderGhabzDetailsForm", [=, this] {
            work();
            user.press("Esc");
        });
        turnTo(All).doubleClick(order);
    }

    void splitPayAndTakeBack()
    {
        inDetailsOf(wreath, [this] { user.press("F6"); });
        const QStringList split{"3|0|3", "1|15500000|2", "1|5000000|1"};
        EXPECT_EQ(receipts(), split);
        EXPECT_EQ(states(), "2 0 1");

        inDetailsOf(wreath, [this] { user.trigger("aVosoolGhabz"); });
        EXPECT_EQ(receipts()[1], "2|15500000|2");
        EXPECT_EQ(accounts(), "15500000|4500000");
        inDetailsOf(stand, [this] { user.trigger("aVosoolGhabz"); });
        EXPECT_EQ(prompts.take().last(), "موجودی حساب اعتباری برای وصول قبض کافی نیست");

        prompts.answer(true);
        inDetailsOf(wreath, [this] { user.press("F4"); });
        EXPECT_EQ(receipts(), split);
        EXPECT_EQ(accounts(), "0|20000000");
    }

    void moveTheCeremony()
    {
        user.open("CeremonyListForm");
        user.onDialog("CeremonyEditForm", [this] {
            choosePlace(301);
            user.press("Ctrl+S");
        });
        GridDriver(user).doubleClick(ceremony);
        EXPECT_EQ(states(), "4 0 4");
        EXPECT_TRUE(db::find("OrderGhabz", "OrderGhabzId", wreathReceipt).text("Babat").contains("تالار بهار"));

        turnTo(Registered).select(wreath);
        user.onDialog("LongMessageForm", [this] {
            EXPECT_TRUE(user.text("MessageMemo").contains("تغییر فیلد مکان: از مسجد جامع به تالار بهار"));
            user.press("Esc");
        });
        user.trigger("aShowOldState");
    }

    void reachTheSeventhDay()
    {
        TodaySolarDate = addSolarDays(TodaySolarDate, 7);
        user.onDialog("HaftehAlarmForm", [this] {
            EXPECT_TRUE(GridDriver(user).column("CeremonyOwnerName").contains("استاد بهرام"));
            user.press("Ctrl+A");
        });
        user.open("CeremonyListForm");
        EXPECT_EQ(turnTo(Printed).column("ProductOrderId"), QStringList{QString::number(companion)});
    }
};

TEST_F(OrderLife, AmountsCountsAndLedgersAgreeAtEachStep)
{
    enterCeremony();
    takeOrderAndMakeItFinal();
    prepareByBatch();
    deliverByNumber();
    splitPayAndTakeBack();
    moveTheCeremony();
    reachTheSeventhDay();
}

} // namespace
