#include "frame/records/Users.h"
#include "core/Text.h"
#include "core/VRVar.h"
#include "db/Connection.h"
#include "db/Permissions.h"
#include "demo/Demo.h"
#include "frame/Office.h"
#include "frame/records/PermissionTree.h"
#include "frame/screens/users/GroupUserEdit.h"
#include "frame/screens/users/UserEdit.h"
#include "support/ui/GridDriver.h"

#include <QSqlDatabase>
#include <QSqlRecord>

using testing::ElementsAre;

namespace {

class Users : public UiTest {
protected:
    Users() { demo::fill(); }
};

TEST_F(Users, EditorRefusesDuplicatesAndKeepsAnUntouchedPassword)
{
    const Form& editor = user.open<TUserEditForm>({2});
    user.type("UserId", "1");
    user.press("Enter");
    EXPECT_THAT(prompts.take(), ElementsAre("کد کاربری وارد شده تکراری است."));
    EXPECT_EQ(user.focused(), "UserId");
    user.press("Insert");

    user.type("UserName", "admin");
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"UserName"});
    user.type("UserName", "karimi");
    user.press("Ctrl+S");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_TRUE(users::logIn("karimi", "karimi"));
    EXPECT_EQ(CurrentUserId, 5);
}

TEST_F(Users, ANewUserMayGoOnToAPicture)
{
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    writeImage(photo, installation.folder() + "/photo.jpg");

    const Form& editor = user.open<TUserEditForm>({.UserEditGroupId = 2});
    user.press("Insert; Ctrl+S");
    EXPECT_THAT(user.redFields(), ElementsAre("Name", "Family", "UserName", "Password"));
    EXPECT_FALSE(user.canTrigger("aLoad"));
    user.type("رضا");
    user.type("Family", "نوری");
    user.type("UserName", "nouri");
    user.type("Password", "secret");
    prompts.answer(true);
    user.press("Ctrl+S");

    user.onChoosePath("photo.jpg");
    user.trigger("aLoad");
    EXPECT_EQ(user.info(), "تصویر ذخيره شد.");
    user.press("Ctrl+S");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(QImage::fromData(users::pictureOf(5)).size(), photo.size());
    EXPECT_TRUE(users::logIn("nouri", "secret"));
}

using FirstAdministrator = UiTest;

TEST_F(FirstAdministrator, IsToldWhatHisPasswordMayNotHold)
{
    const Form& editor = user.open<TUserEditForm>({.firstAdministrator = true});
    user.type("Name", "علی");
    user.type("Family", "احمدی");
    user.type("UserName", "boss");
    for (const auto& [password, refused] :
         {std::pair{"Pa55word!", "«!»"}, {"pass word", "فاصله"}, {"رمز1234", "«ر»"}}) {
        user.type("Password", password);
        user.press("Ctrl+S");
        EXPECT_EQ(user.redFields(), QStringList{"Password"}) << password;
        EXPECT_EQ(user.field("Password").hintShown(),
                  refused + QString(" پذیرفته نیست: تنها حرف لاتین، رقم و _ , - . ;"));
    }
    user.type("Password", "Pa55word.");
    prompts.answer(false);
    user.press("Ctrl+S");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_TRUE(users::logIn("boss", "Pa55word."));
}

TEST_F(Users, AnOlderEditorKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    const auto userTwo = [&]() -> Form& { return user.open<TUserEditForm>({2}); };
    const auto groupTwo = [&]() -> Form& { return user.open<TGroupUserEditForm>({2}); };
    const QString users = "SELECT Name, GroupUserId FROM Users WHERE UserId = 2";
    const QString groups = "SELECT GroupName, Comment FROM GroupUser WHERE GroupUserId = 2";
    const struct {
        std::function<Form&()> open;
        QString theirs, field, mine;
        QString refused; ///< Empty when the save goes through.
        QString stored, kept;
    } cases[] = {
        {userTwo, "UPDATE Users SET GroupUserId = 3 WHERE UserId = 2", "Name", "مهسا", {}, users, "مهسا|3"},
        {userTwo, "UPDATE Users SET Name = 'زهره' WHERE UserId = 2", "Name", "هدا", "«نام»", users, "زهره|3"},
        {groupTwo,
         "UPDATE GroupUser SET Comment = 'صندوق' WHERE GroupUserId = 2",
         "GroupName",
         "پرداخت",
         {},
         groups,
         "پرداخت|صندوق"},
        {groupTwo, "UPDATE GroupUser SET GroupName = 'دفتر' WHERE GroupUserId = 2", "GroupName", "انبار",
         "«گروه كاربري»", groups, "دفتر|صندوق"},
    };
    for (const auto& [open, theirs, field, mine, refused, stored, kept] : cases) {
        Form& editor = open();
        inProcesses(1, [&](int) { db::execute(Sql(theirs)); });
        user.type(field, mine);
        user.press("Ctrl+S");
        EXPECT_EQ(rows(Sql(stored)), QStringList{kept});
        EXPECT_EQ(editor.isOpen(), !refused.isEmpty());
        const QStringList told = prompts.take();
        if (editor.isOpen()) {
            EXPECT_THAT(user.info() + told.join('\n'), containing(refused));
            EXPECT_EQ(user.text(field), mine);
            editor.close();
        }
    }
}

TEST_F(Users, PasswordChangesOnlyWithTheOldOneAndARepetition)
{
    user.open("PasswordForm", Id(2));
    const auto change = [&](const QString& present, const QString& wanted, const QString& repeated) {
        user.type("OldPassEdit", present);
        user.type("NewPassEdit", wanted);
        user.type("RepeatPassEdit", repeated);
        user.trigger("aSave");
        return users::hasPassword(2, wanted);
    };
    EXPECT_FALSE(change("wrong", "new", "new"));
    EXPECT_FALSE(change("karimi", "new", "old"));
    EXPECT_TRUE(change("karimi", "", ""));
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("صحيح نمي باشد"), mentions("مطابقت ندارد"), mentions("ذخيره شد")));
}

TEST_F(Users, TheAdministratorsCannotBeTakenAway)
{
    EXPECT_THROW(users::removeGroup(1), Refusal);
    EXPECT_THROW(users::saveGroup({9, "مدیران"}, 1), Refusal);
    EXPECT_THROW(users::saveFirst({9, "الف", "ب", "intruder", 1, "x"}), Refusal);

    db::execute("UPDATE Users SET GroupUserId = 1 WHERE UserId = 4");
    users::save({1, "الف", "ب", "admin", 2, ""}, 1);
    EXPECT_THROW(users::save({4, "الف", "ب", "sadeghi", 2, ""}, 4), Refusal);
    users::save({9, "الف", "ب", "last", 1, "x"}, 0);
    users::save({4, "الف", "ب", "sadeghi", 2, ""}, 4);
    EXPECT_THROW(users::remove(9), Refusal);
}

TEST_F(Users, ANewNumberTakesAllTheUsersWorkAlong)
{
    std::vector<std::pair<QString, QString>> references;
    const QSqlDatabase database = db::connection().handle();
    for (const QString& table : database.tables()) {
        for (const char* column : {"UserId", "VosoolUserId"}) {
            if (database.record(table).contains(column) && !table.toLower().endsWith("users") &&
                table.toLower() != "smssecurity") {
                db::update(table, {{column, 2}}, "1 = 1");
                references.emplace_back(table, column);
            }
        }
    }
    ASSERT_FALSE(references.empty());

    users::save({9, "زهرا", "کریمی", "karimi", 2, ""}, 2);
    for (const auto& [table, column] : references)
        EXPECT_FALSE(db::exists(table, Sql(column + " <> 9"))) << qPrintable(table + '.' + column);
}

TEST_F(Users, WhoHasCollectedMoneyIsNotDeleted)
{
    users::save({8, "رضا", "نوری", "nouri", 2, "x"}, 0);
    users::save({9, "علی", "نادری", "ali", 2, "x"}, 0);
    ASSERT_GT(db::update("Cash", {{"VosoolUserId", 8}}, "CashStateId = 2"), 0);
    user.open("UserForm");
    for (const Id leaving : {8, 9}) {
        GridDriver(user).select(leaving);
        prompts.answer(true);
        user.trigger("aDelete");
    }
    EXPECT_THAT(prompts.take(), ElementsAre(testing::_, mentions("وصول کرده است"), testing::_));
    EXPECT_THAT(rows("SELECT UserId FROM Users WHERE UserId > 7"), ElementsAre("8"));
}

TEST_F(Users, ARemovedUsersNumberIsNotGivenAgain)
{
    users::save({8, "رضا", "نوری", "nouri", 2, "x"}, 0);
    db::insert("Log", {{"LogId", 990001}, {"UserId", 8}, {"Karbar", "رضا  نوری"}});
    db::insert("Users", {{"UserId", 7}, {"UserName", "later"}});
    users::remove(8);

    EXPECT_THROW(users::save({8, "علی", "نادری", "ali", 2, "x"}, 0), Refusal);
    EXPECT_THROW(users::save({8, "علی", "نادری", "ali", 2, ""}, 7), Refusal);
    const Form& editor = user.open<TUserEditForm>({.UserEditGroupId = 2});
    user.type("UserId", "8");
    user.press("Enter");
    EXPECT_THAT(prompts.take(), ElementsAre(users::removedUsersNumber));
    user.press("Insert");
    EXPECT_EQ(user.text("UserId"), "9");
    EXPECT_TRUE(editor.isOpen());
    EXPECT_THAT(rows("SELECT UserId FROM Log WHERE LogId = 990001"), ElementsAre("8"));
}

TEST_F(Users, WhoCouldLogInStillCanAfterEitherLetterFix)
{
    const QString name = "کیان", password = "یک راز";
    for (const bool typedMapped : {false, true}) {
        for (const auto fix : {arabicLetters, persianLetters}) {
            for (const bool mappedNow : {false, true}) {
                SCOPED_TRACE(
                    QString("%1 %2 %3").arg(typedMapped).arg(fix == arabicLetters).arg(mappedNow).toStdString());
                db::execute("DELETE FROM Users WHERE UserId = 8");
                KafoYe = typedMapped;
                users::save({8, "کیان", "نوری", typedLetters(name), 2, typedLetters(password)}, 0);
                db::update("Users", {{"UserName", fix(typedLetters(name))}}, "UserId = 8");
                KafoYe = mappedNow;
                EXPECT_TRUE(users::logIn(typedLetters(name), typedLetters(password)));
                EXPECT_EQ(CurrentUserId, 8);
            }
        }
    }
    EXPECT_FALSE(users::logIn(name, "یک رازی"));
    EXPECT_TRUE(users::isNameTaken(arabicLetters(name), 0));
}

using PermissionTree = DatabaseTest;

TEST_F(PermissionTree, AFormTakesOnlyTheLeafActionsBelowItAlong)
{
    db::execute("INSERT INTO GroupUser (GroupUserId) VALUES (2)");
    db::execute(
        "INSERT INTO Form (FormId, FormName, ParentId) VALUES (1, 'MainForm', 0), (1500, 'A', 0), (3, 'B', 1500)");
    db::execute(R"(INSERT INTO Action (ActionId, FormId, ParentId, Action, ActionName) VALUES
        (1, 1, 0, 1, 'menu'), (2, 1500, 0, 1, 'parent'), (3, 1500, 2, 1, 'leaf'), (4, 1500, 0, 0, 'fixed'), (5, 3, 0, 1, 'deep'))");
    const auto menu = [] { return permissions::treeOf(2).children[0].children[0]; };
    const permissions::Node form = permissions::treeOf(2).children[1];

    EXPECT_TRUE(permissions::toggle(form, 2));
    EXPECT_THAT(rows("SELECT FormId, Security FROM SecurityForm"), ElementsAre("1500|0"));
    EXPECT_THAT(rows("SELECT ActionId, Security FROM SecurityAction ORDER BY 1"), ElementsAre("3|0", "5|0"));
    EXPECT_TRUE(permissions::toggle(form, 2));
    EXPECT_THAT(rows("SELECT ActionId, Security FROM SecurityAction ORDER BY 1"), ElementsAre("3|1", "5|1"));

    EXPECT_FALSE(menu().allowed);
    EXPECT_TRUE(permissions::toggle(menu(), 2));
    EXPECT_TRUE(menu().allowed);
    EXPECT_TRUE(permissions::deniedMenuActions(2).isEmpty());

    EXPECT_FALSE(permissions::toggle(form.children[1], 2));
    EXPECT_FALSE(permissions::toggle(form, permissions::administrators));
    EXPECT_THAT(prompts.take(), ElementsAre(mentions("مدیران")));
}

} // namespace
