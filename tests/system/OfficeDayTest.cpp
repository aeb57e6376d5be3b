#include "core/Files.h"
#include "core/Paths.h"
#include "frame/Office.h"
#include "support/ui/GridDriver.h"
#include "support/ui/Paying.h"

using testing::ElementsAre;

namespace {

constexpr Id agent = 1;
constexpr Id street = 1;
const QString donor = "101";

/// A new installation's first working day, from the main window's menu: one donor gives through all five lines, and
/// one agent collects it. Each line's amount has its own digit, so that a sum tells what went into it.
class OfficeDay : public OfficeTest {
protected:
    /// The lists that an office fills once; their editors have their own tests.
    static void fillBaseData()
    {
        for (
            const char* row :
            {"Mamor (MamorId, MamorName, MamorFamily, MGhabz, MGholak, MOrderCash) VALUES (1, 'رضا', 'احمدی', 1, 1, 1)",
             "Street (StreetId, StreetName, MamorVosoolId, MamorTakhliehId, MamorTahvilId) VALUES (1, 'بهار', 1, 1, 1)",
             "Matn (MatnId, MatnText) VALUES (1, 'سپاسگزاریم')", "Hesab (HesabId, HesabName) VALUES (1, 'عمومی')",
             "Girandeh (GirandehId, GirandehName) VALUES (1, 'صندوق')",
             "GholakType (GholakTypeId, GholakTypeName) VALUES (11, 'خانگی')",
             "ProductType (ProductTypeId, ProductTypeName) VALUES (11, 'تسلیت')",
             "Product (ProductId, ProductTypeId, ProductName, Price) VALUES (1, 11, 'تاج گل', 4000000)",
             "NahveSefaresh (NahveSefareshId, NahveSefareshName) VALUES (1, 'حضوری')",
             "Place (PlaceId, PlaceName) VALUES (101, 'مسجد جامع')",
             "BabatAnimal (BabatAnimalId, ZebhBabatId, AnimalTypeId, BabatAnimalPrice) VALUES (1, 0, 1, 50000000)"})
            db::execute(Sql("INSERT INTO") + row);
    }

    void inDialog(const QString& menuAction, const QString& form, std::function<void()> work)
    {
        user.onDialog(form, std::move(work));
        command(menuAction);
    }

    void openTheOffice()
    {
        user.onDialog("UserEditForm", [this] {
            user.type("Name", "زهرا");
            user.type("Family", "کریمی");
            user.type("UserName", "boss");
            user.type("Password", "secret");
            prompts.answer(false);
            user.press("Ctrl+S");
        });
        start();
        logIn("boss", "secret");
        inDialog("APersonNew", "PersonNewForm", [this] {
            user.type("Name", "محمد");
            user.type("Family", "حسینی");
            user.type("Mobile", "09120000000");
            user.type("Address", "خیابان بهار");
            user.trigger("aSaveClose");
        });
    }

    void openAgentFile(const QString& menuAction, const QString& tabKey)
    {
        command(menuAction);
        user.choose("MamorCombo", agent);
        user.press(tabKey);
    }

    void collectASubscription()
    {
        inDialog("AEshterakNew", "EshterakEditForm", [this] {
            user.type("DonorIdEdit", donor);
            user.type("AmountEdit", "10000");
            user.choose("GhabzTypeCombo", 1);
            user.choose("StreetCombo", street);
            user.choose("MamorCombo", agent);
            user.trigger("ASaveNew");
            user.trigger("AReturn");
        });
        command("AGhabzCreate");
        prompts.answer(true);
        user.trigger("ACreate");
        user.turnTo(1);
        user.type("RadifAEdit", "1");
        user.type("RadifBEdit", "1");
        user.trigger("ASHOWPRINT");
        prompts.answer(true);
        user.trigger("ACHAP");
        EXPECT_EQ(reports.take().size(), 1u);

        openAgentFile("AMamorAccGhabz", "F2");
        willPay(user, 1);
        user.press("Ctrl+3");
    }

    void countABox()
    {
        command("aGholakList");
        user.onDialog("GholakNewForm", [this] {
            user.choose("GholakTypeId", 11);
            user.type("GholakNo", "1");
            user.trigger("aSave");
        });
        user.trigger("aNew");
        inDialog("aTahvilGholak", "TahvilGholakForm", [this] {
            user.type("GholakNo", "1");
            user.type("DonorIdEdit", donor);
            user.choose("StreetId", street);
            user.choose("GholakTakhliehTypeId", 1);
            user.choose("MamorSabtId", agent);
            user.trigger("aSave");
        });
        command("aGholakGhabzCreate");
        prompts.answer(true);
        user.trigger("aCreate");

        openAgentFile("aGholakMamorAcc", "F2");
        user.trigger("AChape");
        EXPECT_EQ(reports.take().size(), 1u);
        user.onDialog("ShomareshEditForm", [this] {
            user.type("EskenasEdit", "200000");
            user.trigger("aSave");
        });
        user.trigger("aShomaresh");
    }

    /// What happens in the details that follow an entry: the receipt is printed, given to the agent, and paid.
    void willSendOutAndCollect(const QString& details, const QString& print, const QString& agentPicker)
    {
        user.onDialog(details, [=, this] {
            prompts.answer(true);
            user.trigger(print);
            EXPECT_EQ(reports.take().size(), 1u);
            user.onDialog(agentPicker, [this] {
                user.choose("Combo", agent);
                user.trigger("aSelect");
            });
            user.trigger("aEnteghalGhabz");
            willPay(user, 1);
            user.trigger("aPaidGhabz");
            user.press("Esc");
        });
    }

    void takeAGift()
    {
        inDialog("ACashNew", "CashEditForm", [this] {
            user.type("DonorIdEdit", donor);
            user.type("PriceEdit", "3000");
            user.choose("HesabCombo", 1);
            user.type("BabatCombo", "صدقه");
            willSendOutAndCollect("CashDetailsForm", "Print", "CashMamorSelectForm");
            user.press("Ctrl+S");
        });
    }

    void takeAWreathOrder()
    {
        command("aCeremony");
        user.onDialog("CeremonyEditForm", [this] {
            user.onDialog("NewCeremonyOwnerForm", [this] {
                user.type("استاد بهرام");
                user.press("Enter");
            });
            user.trigger("aNewCeremonyOwner");
            user.onDialog("PlaceSearchForm", [this] { GridDriver(user).doubleClick(101); });
            user.trigger("aSearchPlace");
            user.type("StartTimeEdit", "1700");
            user.press("Ctrl+S");
        });
        user.press("Ctrl+N");

        command("aOrderList");
        user.onDialog("OrderEditForm", [this] {
            user.type("DonorIdEdit", donor);
            user.onDialog("CeremonySearchForm", [this] { GridDriver(user).doubleClick(101); });
            user.focus("CeremonyCombo");
            user.press("Ctrl+F");
            user.onDialog("AddProductToOrderForm", [this] {
                user.choose("ProductTypeCombo", 11);
                user.press("Ctrl+S");
            });
            user.press("F1; Ctrl+S");
        });
        willSendOutAndCollect("OrderGhabzDetailsForm", "aPrint", "OrderMamorSelectForm");
        user.press("Ctrl+N");
    }

    void takeASacrifice()
    {
        command("aZOrderList");
        user.onDialog("ZOrderEditForm", [this] {
            user.type("DonorIdEdit", donor);
            user.press("Ctrl+S");
        });
        willSendOutAndCollect("ZOrderGhabzDetailsForm", "aPrint", "ZebhMamorSelectForm");
        user.trigger("aNewZOrder");
    }

    /// The agent's difference in that line, before and after he has handed the amount in.
    QStringList deposit(const QString& menuAction, const QString& difference, Rials amount)
    {
        openAgentFile(menuAction, "F4");
        user.turnTo(1, "MoneyTabs");
        const QString before = user.text(difference);
        user.onDialog("VarizEditForm", [=, this] {
            user.type("Amount", QString::number(amount));
            user.press("Ctrl+S");
        });
        user.trigger(user.form().findAction("aVarizNew") ? "aVarizNew" : "AVarizNew");
        return {before, user.text(difference)};
    }
};

TEST_F(OfficeDay, EndsWithTheBooksAgreeing)
{
    fillBaseData();
    openTheOffice();
    collectASubscription();
    countABox();
    takeAGift();
    takeAWreathOrder();
    takeASacrifice();

    EXPECT_THAT(deposit("AMamorAccGhabz", "SSumEdit", 10'000), ElementsAre("10,000", "0"));
    EXPECT_THAT(deposit("aGholakMamorAcc", "SSumEdit", 200'000), ElementsAre("200,000", "0"));
    EXPECT_THAT(deposit("aCashMamorAcc", "EkhtelafEdit", 3'000), ElementsAre("-3,000", "0"));
    EXPECT_THAT(deposit("aOrderMamorAcc", "EkhtelafEdit", 4'000'000), ElementsAre("-4000000", "0"));
    EXPECT_THAT(deposit("aZOrderMamorAcc", "EkhtelafEdit", 50'000'000), ElementsAre("-50,000,000", "0"));

    for (const QString book : {"vw_AllGhabz WHERE VosoolDate IS NOT NULL", "PersonAcc", "MamorAcc", "Variz"}) {
        EXPECT_THAT(rows(Sql("SELECT AccTypeId, Amount FROM " + book + " ORDER BY AccTypeId")),
                    ElementsAre("1|10000", "2|200000", "4|3000", "5|4000000", "6|50000000"))
            << book.toStdString();
    }
    command("aShiftReport");
    user.trigger("aFilter");
    EXPECT_EQ(GridDriver(user)->footerText("Amount"), "54,213,000");

    user.onDialog("AMessageDlgForm", [this] { user.trigger("aYes"); });
    command("ExitAction");
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(filesUnder(backupFolder()).size(), 1);
    EXPECT_EQ(installation.errorLog(), "");
}

} // namespace
