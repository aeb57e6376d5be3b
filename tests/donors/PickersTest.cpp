#include "donors/screens/entry/PersonAccPay.h"
#include "donors/screens/pickers/AgentPickers.h"
#include "donors/screens/pickers/ClassificationPickers.h"
#include "donors/screens/pickers/ContactSelect.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "donors/screens/pickers/StreetPickers.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

namespace {

class Pickers : public UiTest {
protected:
    Pickers()
    {
        db::execute("INSERT INTO Person (PersonId, Name, Family, Mobile, HomeTell, HomeAddr, Accept, Cash) VALUES"
                    " (101, 'رضا', 'نادر', '09121112222', '33334444', 'بلوار ارم', 1, 1),"
                    " (201, 'زهرا', 'ارمغان', '09355556666', NULL, NULL, 1, NULL),"
                    " (301, 'حسن', 'صدر', NULL, '11122220', NULL, NULL, NULL)");
    }

    QStringList listed(const QString& column = "PersonId") { return GridDriver(user).column(column); }

    QStringList offered() const
    {
        QStringList texts;
        for (const Choice& choice : static_cast<ChoiceField&>(user.field("Combo")).choices())
            texts << choice.text;
        return texts;
    }
};

TEST_F(Pickers, TheDonorSearchLooksWhereItsKindSays)
{
    auto& form = user.open<TDonorSearchForm>();
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_FALSE(user.canTrigger("aSelect"));

    const std::tuple<int, const char*, QStringList> cases[] = {{1, "رضا نا", {"101"}}, {1, "۱۱۱۲۲", {"301", "101"}},
                                                               {1, "%", {}},           {2, "ارم", {}},
                                                               {1, "ارم", {"201"}},    {3, "ارم", {"101"}}};
    for (const auto& [kind, text, found] : cases) {
        user.choose("KindCombo", kind);
        user.type("SearchEdit", text);
        user.press("Enter");
        EXPECT_EQ(listed(), found) << text;
    }
    user.press("Down; Enter");
    EXPECT_EQ(form.result, 101);
}

TEST_F(Pickers, TheDonorListAndTheSearchScreenFilter)
{
    user.open("PersonListForm");
    EXPECT_EQ(listed(), QStringList({"201", "101"}));
    user.choose("StateCombo", "نامشخص");
    EXPECT_EQ(listed(), QStringList{"301"});
    user.choose("StateCombo", "همه");
    user.choose("TypeCombo", "پرداخت کننده موردی");
    EXPECT_EQ(listed(), QStringList{"101"});

    user.open("PersonSearchForm");
    user.press("Enter");
    EXPECT_EQ(listed(), QStringList({"101", "201", "301"}));
    user.type("TellEdit", "1112");
    user.press("Enter");
    EXPECT_EQ(listed(), QStringList{"301"});
}

TEST_F(Pickers, TheContactChooserCorrectsTheDonorAndAnswersOnlyWhatWasChosen)
{
    db::insert("Eshterak", {{"EshterakId", 1}, {"PersonId", 101}, {"Phone", "33334444"}});
    auto& form = user.open<TContactSelectForm>({101});
    EXPECT_FALSE(user.field("OfficeAddrChosen").isEnabled());
    user.type("OfficeAddr", "بازار");
    user.tick("OfficeAddrChosen");
    user.tick("FaxChosen");
    user.type("HomeTell", "77778888");
    user.tick("HomeTellChosen");
    EXPECT_TRUE(user.field("FaxChosen").isEmpty());
    user.trigger("aSave");

    ASSERT_TRUE(form.result);
    EXPECT_EQ(form.result->ContactMobile, std::nullopt);
    EXPECT_EQ(form.result->ContactPhone, "77778888");
    EXPECT_EQ(form.result->ContactAddress, "بازار");
    EXPECT_EQ(rows("SELECT Phone FROM Eshterak"), QStringList{"77778888"});
}

TEST_F(Pickers, TheContactChooserSaysWhenItsDonorIsGone)
{
    auto& form = user.open<TContactSelectForm>({201});
    db::remove("Person", "PersonId = 201");
    user.trigger("aSave");
    EXPECT_TRUE(prompts.take().value(0).endsWith("دهشمندی با این شماره وجود ندارد."));
    EXPECT_FALSE(form.result);
}

TEST_F(Pickers, APaymentOnAccountNeedsAMethodButMayBeZero)
{
    auto& form = user.open<TPersonAccPayForm>();
    user.type("Amount", "0");
    user.trigger("aSave");
    EXPECT_EQ(prompts.take(), QStringList{"اطلاعات ورودی وارد نشده است"});

    user.choose("PardakhtTypeId", 1);
    user.trigger("aSave");
    ASSERT_TRUE(form.result);
    EXPECT_EQ(form.result->PersonAccPayDate, "1405/10/05");
    EXPECT_EQ(form.result->PersonAccPayAmount, 0);
}

TEST_F(Pickers, GroupsShowTheirPlaceInTheTree)
{
    db::execute("INSERT INTO Groups VALUES (1, 'A', 0, 2), (2, 'B', 1, 1), (3, 'C', 2, 1), (4, 'D', 0, 1)");
    auto& picker = user.open<TGroupSelectForm>();
    EXPECT_EQ(offered(), QStringList({"4: D", "1: A", "2: |B", "3: ||C"}));
    user.trigger("aSelect");
    EXPECT_TRUE(picker.isOpen());

    user.open<TGroupSearchForm>();
    EXPECT_EQ(listed("ParentText"), QStringList({"A", "A->B", "A->B->C", "D"}));
}

TEST_F(Pickers, AgentsAndStreetsAreOfferedByRole)
{
    db::execute("INSERT INTO Mamor (MamorId, MamorName, MamorFamily, Active, MGhabz, MGholak) VALUES"
                " (1, 'رضا', 'نادر', 1, 1, 0), (2, 'حسن', 'صدر', 0, 1, 0), (3, 'حسام', 'راد', 1, 0, 1)");
    db::execute("INSERT INTO Street (StreetId, StreetName, MamorVosoolId, MamorTakhliehId) VALUES"
                " (1, 'بهار', 1, NULL), (2, 'ارم', NULL, 3)");

    user.open<TMamorSelectForm>();
    EXPECT_EQ(offered(), QStringList{"نادر رضا"});
    user.open<TMamorStreetSelectForm>({AgentRole::Collector});
    user.type("SearchEdit", "حس");
    EXPECT_EQ(listed("MamorId"), QStringList{"2"});

    user.open<TStreetSelectForm>({AgentRole::Collector});
    EXPECT_EQ(offered(), QStringList{"بهار"});
    user.open<TStreetSelectForm>();
    EXPECT_EQ(offered(), QStringList({"ارم : 2", "بهار : 1"}));
    user.open<TStreetSearchForm>({AgentRole::Emptier});
    EXPECT_EQ(listed("StreetId"), QStringList{"2"});
}

TEST_F(Pickers, AnEntryThatADonorHoldsIsNotDeleted)
{
    expectDatabaseErrors();
    db::execute("INSERT INTO Tag VALUES (1, 'A')");
    db::execute("INSERT INTO PersonTag VALUES (101, 1)");
    user.open("TagListForm");
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(user.info(), "امکان حذف وجود ندارد.");
    EXPECT_EQ(db::count("Tag"), 1);
}

} // namespace
