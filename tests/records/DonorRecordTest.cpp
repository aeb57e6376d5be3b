#include "donors/records/PersonClass.h"
#include "donors/records/PersonLib.h"
#include "records/Holders.h"
#include "records/ReceiptChecks.h"

using DonorRecord = RecordsTest;

TEST_F(DonorRecord, AChangeIsStampedAndLogged)
{
    db::execute("INSERT INTO PreNames (PreNameId, PreNameText) VALUES (1, 'دکتر')");
    TPerson person(donor);
    EXPECT_TRUE(person.set({{"IdCertNo", "007"}, {"Sex", false}, {"Marrid", true}, {"PreNameId", 1}, {"Cash", true}}));
    EXPECT_TRUE(person.set({{"Sex", true}, {"PreNameId", 0}}));

    EXPECT_EQ(rows("SELECT IdCertNo, Sex, Marrid, PreNameId, Cash FROM Person WHERE EditInfo LIKE '%admin%'"),
              QStringList{"007|1|1|NULL|1"});
    EXPECT_EQ(loggedChanges(), QStringList({"ش شناسنامه||007", "جنسیت||مونث", "تاهل||متاهل", "پیش وند||دکتر",
                                            "تیک قبض موردی|0|-1", "جنسیت|مونث|مذکر", "پیش وند|دکتر|"}));
    EXPECT_EQ(loggedActions().value(4), "تغییر تیک قبض  موردی|ويرايش تیک قبض موردی|101");
    EXPECT_EQ(person["IdCertNo"], "007");
}

TEST_F(DonorRecord, UnchangedValuesAndMissingDonorsLeaveNoTrace)
{
    TPerson person(donor);
    db::execute("UPDATE Person SET Name = 'محمد' WHERE PersonId = 101"); // by another user
    const QStringList before = snapshot();

    EXPECT_TRUE(person.set({{"Name", "علي"}, {"Job", ""}, {"RateId", 0}, {"Gholak", false}, {"Sex", Value()}}));
    EXPECT_EQ(TPerson(999).set("Name", "محمد"), Outcome::Refused);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DonorRecord, PlainPropertiesWriteTheirColumnAlone)
{
    EXPECT_TRUE(TPerson(donor).set({{"Accept", false}, {"Year", 1400}}));
    EXPECT_EQ(rows("SELECT Accept, Year, EditInfo FROM Person WHERE PersonId = 101"), QStringList{"0|1400|NULL"});
    EXPECT_THAT(loggedChanges() + loggedActions(), testing::IsEmpty());
}

TEST_F(DonorRecord, ContactsAreFollowedWhereTheyWereCopied)
{
    db::execute("UPDATE Person SET HomeTell = '111', Address = 'پلاک 1'");
    db::execute("INSERT INTO ZebhEshterak (ZebhEshterakId, PersonId, Tell, Address) VALUES"
                " (1, 101, '111', 'پلاک 1'), (2, 101, '333', NULL), (3, 101, NULL, '')");
    addSubscription(1, donor);
    addSubscription(2, otherDonor);
    placeBox(111, donor);

    TPerson person(donor); // one object throughout: what was rolled back must be written again
    expectAllOrNothing([&] { return person.set({{"HomePhone", "222"}, {"Address", "پلاک 2"}, {"HomeAddr", "خانه"}}); });

    EXPECT_EQ(rows("SELECT HomeTell, Address FROM Person WHERE PersonId = 101"), QStringList{"222|پلاک 2"});
    EXPECT_EQ(rows("SELECT Phone, Address FROM GholakPerson"), QStringList{"222|پلاک 2"});
    EXPECT_EQ(rows("SELECT Phone, Address FROM Eshterak ORDER BY EshterakId"),
              QStringList({"222|پلاک 1", "111|پلاک 1"}));
    EXPECT_EQ(rows("SELECT Tell, Address FROM ZebhEshterak ORDER BY ZebhEshterakId"),
              QStringList({"222|پلاک 2", "333|NULL", "NULL|خانه"}));
}

class DonorGroups : public RecordsTest {
protected:
    DonorGroups()
    {
        db::execute("INSERT INTO Groups (GroupId, GroupName, ParentId, SortId) VALUES"
                    " (1, 'a', 0, 2), (2, 'b', 1, 1), (3, 'c', 2, 1), (4, 'd', 0, 1)");
    }
    static QString memberships() { return rows("SELECT GroupId FROM PersonGroup ORDER BY 1").join(' '); }
};

TEST_F(DonorGroups, JoiningGoesUpAndLeavingGoesDown)
{
    EXPECT_TRUE(AddPersonToGroup(1, donor));
    EXPECT_TRUE(AddPersonToGroup(4, donor));
    expectAllOrNothing([] { return AddPersonToGroup(3, donor); });
    EXPECT_EQ(memberships(), "1 2 3 4");

    EXPECT_TRUE(RemovePersonFromGroup(2, donor));
    EXPECT_EQ(memberships(), "1 4");
}

TEST_F(DonorGroups, TheTreeIsListedDepthFirst)
{
    EXPECT_EQ(FillGroupCombo().texts("Caption"), QStringList({"4: d", "1: a", "2: |-b", "3: |-|-c"}));
    EXPECT_THAT(GetGroupAncestors(3), testing::ElementsAre(2, 1));
}

TEST_F(DonorGroups, ACircleInTheTreeEnds)
{
    db::execute("UPDATE Groups SET ParentId = 3 WHERE GroupId = 1");
    EXPECT_TRUE(AddPersonToGroup(2, donor));
    EXPECT_EQ(memberships(), "1 2 3");
    EXPECT_TRUE(RemovePersonFromGroup(2, donor));
    EXPECT_EQ(memberships(), "");
}
