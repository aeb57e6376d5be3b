#include "core/Errand.h"
#include "core/Failure.h"
#include "core/VRVar.h"
#include "db/Transaction.h"
#include "frame/SampleForm.h"
#include "support/ui/UiTest.h"
#include "ui/GroupedTree.h"
#include "ui/Messages.h"
#include "ui/Overlays.h"
#include "ui/Security.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QStyledItemDelegate>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

using FormTest = UiTest;

TEST_F(FormTest, EnterFollowsTheLayoutAndEndsOnTheMainButton)
{
    auto& form = user.open<TSampleForm>({7});
    form.name.setValue("علي");
    QStringList stops;
    for (int step = 0; step < 14; ++step) {
        stops.append(user.focused());
        user.press(stops.last() == "Cmnt" ? "Tab" : "Enter");
    }
    EXPECT_EQ(stops.join(' '),
              "PersonId Year Name Password Mobile BranchId Sex Peyk Amount Weight Date Time Cmnt aSave");
    EXPECT_EQ(form.result, 7);
}

TEST_F(FormTest, ATabsContentIsStyledOnlyInItsPlaceAsTheFormOpens)
{
    // Qt styles again each styled widget that moves, and a page in view is styled as soon as it is added.
    auto made = std::make_unique<TSampleForm>(TSampleForm::Input{});
    TSampleForm& form = *made;
    QWidget* const name = form.name.editor();
    QComboBox* const branch = form.branch.comboBox();
    EXPECT_FALSE(name->testAttribute(Qt::WA_WState_Polished));
    // Nor does a combo box make its list, whose parts would be styled at once and again at each move of the box.
    EXPECT_EQ(branch->findChild<QAbstractItemView*>(), nullptr);
    user.open(std::move(made));
    EXPECT_TRUE(name->testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(form.tabs.widget(0)->isAncestorOf(name));
    EXPECT_TRUE(name->isVisible());

    const auto* list = branch->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->testAttribute(Qt::WA_WState_Polished));
    EXPECT_NE(qobject_cast<QStyledItemDelegate*>(list->itemDelegate()), nullptr);
    EXPECT_EQ(branch->sizeAdjustPolicy(), QComboBox::AdjustToMinimumContentsLengthWithIcon);
    EXPECT_EQ(branch->minimumContentsLength(), 10);
}

TEST_F(FormTest, WorkOffTheWindowLetsItsEventsBeServed)
{
    std::atomic<bool> served = false;
    QTimer::singleShot(0, [&] { served = true; });
    const QThread* const worker = ui::offTheWindow([&] {
        for (QDeadlineTimer patience(10'000); !served && !patience.hasExpired();)
            QThread::msleep(1);
        return QThread::currentThread();
    });
    EXPECT_TRUE(served);
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_THROW(ui::offTheWindow([]() -> int { throw std::runtime_error("lost"); }), std::runtime_error);
}

TEST_F(FormTest, AKeyGoesToTheActionInScopeAndInSight)
{
    auto& form = user.open<TSampleForm>();
    user.press("Ctrl+F; Alt+D; Ctrl+P");
    user.focus("BranchId");
    user.press("Ctrl+F");
    user.focus("PersonId");
    user.press("F2; Ctrl+P; Delete");
    QTest::sendKeyEvent(QTest::Click, form.focusWidget(), Qt::Key(u'ی'), QString(), Qt::AltModifier);
    EXPECT_EQ(form.ran.join(' '), "F1 aSearchDonor aSearchBranch F2 aPrint aNew");
}

TEST_F(FormTest, AnAltKeyThatNoActionTakesTypesNothing)
{
    auto& form = user.open<TSampleForm>();
    user.type("Name", "علي");
    user.type("PersonId", "7");
    for (const QString field : {"Name", "PersonId"}) {
        user.focus(field);
        QTest::sendKeyEvent(QTest::Click, form.focusWidget(), Qt::Key_G, "g", Qt::AltModifier);
    }
    EXPECT_EQ(user.text("Name") + '|' + user.text("PersonId"), "علي|7");
}

TEST_F(FormTest, WhatEscapesAnActionIsShownAndRecorded)
{
    auto& form = user.open<TSampleForm>();
    form.action({"aBreak", "خراب"}, [] { throw Failure("خراب شد"); });
    user.trigger("aBreak");
    EXPECT_EQ(prompts.take(), QStringList{"خراب شد"});
    EXPECT_TRUE(installation.errorLog().contains("خراب شد/پرونده نمونه"));
    EXPECT_TRUE(form.isOpen());
}

TEST_F(FormTest, ADialogAnswersByTypeAndByName)
{
    const auto save = [&] {
        user.type("Name", "علي");
        user.trigger("aSave");
    };
    user.onDialog("SampleForm", save);
    EXPECT_EQ(TLib::ShowDialog<TSampleForm>({.SampleId = 5}), 5);
    user.onDialog("SampleForm", save);
    EXPECT_EQ(TLib::AskDialog<Id>("SampleForm", Id(6)), 6);
    user.onDialog("SampleForm", [&] { user.press("Esc"); });
    EXPECT_FALSE(TLib::ShowDialog("SampleForm"));
    EXPECT_THROW(TLib::Show("NoSuchForm"), Failure);
}

TEST_F(FormTest, TheRealDesktopWaitsUntilTheDialogCloses)
{
    Desktop::install(nullptr);
    QTimer::singleShot(0, [&] { user.press("Enter"); });
    EXPECT_TRUE(WindowPrompts().message("ادامه؟", VRMsgType::Warning, VRMsgButton::YesNo));
}

TEST_F(FormTest, APageOutlivesItsOwnActionAndThenGoes)
{
    TLib::Show("SamplePageForm");
    const QPointer page = &user.form();
    page->action({"aLeave", "رفتن"}, [&] {
        page->goBack();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page);
    });
    user.trigger("aLeave");
    EXPECT_EQ(user.formName(), "MainMenuForm");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page);

    user.form().close();
    EXPECT_EQ(user.formName(), "");
}

TEST_F(FormTest, MessagesAnswerYesOnlyForYes)
{
    const auto ask = [&](VRMsgButton buttons, const QString& keys) {
        user.onDialog("AMessageDlgForm", [&] { user.press(keys); });
        return WindowPrompts().message("پیام", VRMsgType::Warning, buttons);
    };
    EXPECT_TRUE(ask(VRMsgButton::YesNo, "Enter"));
    EXPECT_FALSE(ask(VRMsgButton::YesNo, "Tab; Enter"));
    EXPECT_FALSE(ask(VRMsgButton::YesNo, "Esc"));
    EXPECT_FALSE(ask(VRMsgButton::Ok, "Enter"));

    for (const auto& [key, answer] : {std::pair{"Enter", "نو"}, {"Esc", "كهنه"}}) {
        user.onDialog("AInputBoxForm", [&, key] {
            user.type("نو");
            user.press(key);
        });
        EXPECT_EQ(TLib::MyInputBox("عنوان", "متن :", "كهنه"), answer);
    }
}

TEST_F(FormTest, OverlaysLeaveWithTheirCause)
{
    const auto shown = [](const char* name) { return ui::frontWindow()->findChild<QWidget*>(name) != nullptr; };
    QWidget* const window = ui::frontWindow();
    user.open<TSampleForm>();
    EXPECT_TRUE(window->findChild<QWidget*>("DimmerForm"));
    user.press("Esc");
    EXPECT_FALSE(shown("DimmerForm"));

    TLib::ShowPleaseWait();
    EXPECT_TRUE(shown("PleasewaitForm"));
    TLib::HidePleaseWait();
    EXPECT_FALSE(shown("PleasewaitForm"));
}

TEST_F(FormTest, AWaitStepsAsideWhileTheWorkWaitsForTheUser)
{
    const auto inSight = [] {
        const auto waits = std::ranges::count_if(QApplication::allWidgets(), [](const QWidget* widget) {
            return widget->objectName() == "PleasewaitForm" && widget->isVisible();
        });
        return QString::number(waits) + (QApplication::overrideCursor() ? " busy" : " idle");
    };
    QStringList seen;
    prompts.whileShown = [&] { seen << "told: " + inSight(); };
    {
        const TPleasewaitForm wait;
        showError("پیامک ارسال نشد");
        prompts.answer(true);
        confirm("عملیات برای سطرهای باقی مانده ادامه یابد؟");
        user.onChoosePath({});
        ui::chooseFolder("پوشه پشتیبان");
        user.onDialog("SampleForm", [&] {
            seen << "dialog: " + inSight();
            {
                const TPleasewaitForm itsOwn;
                seen << "its own work: " + inSight();
                inform("ذخیره شد");
            }
            user.press("Esc");
        });
        TLib::ShowDialog<TSampleForm>();
        seen << "work: " + inSight();
    }
    seen << "done: " + inSight();
    EXPECT_EQ(seen, QStringList({"told: 0 idle", "told: 0 idle", "dialog: 0 idle", "its own work: 1 busy",
                                 "told: 0 idle", "work: 1 busy", "done: 0 idle"}));
}

TEST_F(FormTest, AWaitStaysAsideWhateverItsWorkDoesWhileTheUserIsAsked)
{
    std::optional<TPleasewaitForm> wait(std::in_place);
    user.onDialog("SampleForm", [&] {
        wait->setProgress(1, 2); // as work that a timer runs under the dialog may
        EXPECT_FALSE(std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
            return widget->objectName() == "PleasewaitForm" && widget->isVisible();
        }));
        {
            const TPleasewaitForm itsOwn;
            wait.reset(); // the work that it stood for ends under the dialog
            EXPECT_TRUE(QApplication::overrideCursor()) << "the dialog's own work is still at it";
        }
        user.press("Esc");
    });
    TLib::ShowDialog<TSampleForm>();
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(FormTest, WorkPutOffByAFailedCommandFollowsItsMessageOnlyIfItsRecordWasStored)
{
    QStringList seen;
    prompts.whileShown = [&] { seen << "told"; };
    for (const bool stored : {true, false}) {
        ui::guarded([&] {
            operation([&] {
                db::insert("Branch", {{"BranchId", stored ? 7 : 8}, {"BranchName", "هفتم"}});
                Transaction::whenCommitted([&] { Errand::putOff([&] { seen << "sent"; }); });
                if (!stored)
                    throw Failure("ثبت نشد");
            });
            throw Failure("چاپ انجام نشد. چاپگر را بررسی کنید.");
        });
        seen << "over";
    }
    EXPECT_EQ(seen, QStringList({"told", "sent", "over", "told", "told", "over"}));
}

TEST_F(FormTest, AGroupedQueryBecomesATree)
{
    QTreeWidget tree;
    TLib::PaintsTree(tree, "VALUES ('a', 'x'), ('a', 'y'), ('b', 'y')");
    QStringList nodes;
    for (QTreeWidgetItemIterator node(&tree); *node; ++node)
        nodes.append(((*node)->parent() ? "-" : "") + (*node)->text(0));
    EXPECT_EQ(nodes.join(' '), "a -x -y b -y");
}

class PermissionTest : public UiTest {
protected:
    PermissionTest()
    {
        db::insert("GroupUser", {{"GroupUserId", clerks}, {"GroupName", "كارمندان"}});
        updatePermissionCatalogue();
        CurrentGroupUserId = clerks;
    }

    static void decide(const QString& table, const QString& name, bool allowed)
    {
        const Value id = db::find(table, table + "Name", name)[table + "Id"];
        db::insertNumbered("Security" + table, "Security" + table + "Id",
                           {{table + "Id", id}, {"GroupUserId", clerks}, {"Security", allowed}});
    }

    static constexpr Id clerks = 2;
};

TEST_F(PermissionTest, ADeniedFormOpensNeitherAsAPageNorAsADialog)
{
    decide("Form", "SampleForm", false);
    updatePermissionCatalogue();
    user.open("SamplePageForm");
    EXPECT_FALSE(TLib::ShowDialog<TSampleForm>());
    TLib::Show<TSampleForm>();
    EXPECT_EQ(prompts.take(), QStringList(2, "دسترسي به اين فرم بسته شده است"));
    EXPECT_EQ(user.formName(), "SamplePageForm");
}

TEST_F(PermissionTest, NoScreenCanSwitchADeniedActionOn)
{
    decide("Action", "aSearchBranch", false);
    for (int instance = 0; instance < 2; ++instance) {
        auto& form = user.open<TSampleForm>();
        form.findAction("aSearchBranch")->setEnabled(true);
        user.focus("BranchId");
        user.press("Ctrl+F");
        EXPECT_FALSE(user.widget<QAbstractButton>("aSearchBranch").isEnabled());
        EXPECT_FALSE(form.ran.contains("aSearchBranch"));
        EXPECT_TRUE(user.canTrigger("aSearchDonor"));
    }
}

TEST_F(PermissionTest, TheMenuOffersOnlyWhatIsAllowed)
{
    Form menu("");
    menu.setObjectName("MainForm");
    menu.action({"aAllowed", "آزاد"}, [] {});
    menu.action({"aUndecided", "نامعلوم"}, [] {});
    menu.action({.name = "aExit", .caption = "خروج", .secured = false}, [] {});
    const auto offered = [&](Id group) {
        TLib::SecureMenu(menu, group);
        return std::ranges::count_if(menu.allActions(), &Action::isEnabled);
    };
    EXPECT_EQ(offered(clerks), 1);
    decide("Action", "aAllowed", true);
    EXPECT_EQ(offered(clerks), 2);
    EXPECT_EQ(offered(1), 3);
    EXPECT_EQ(offered(0), 1);
}

} // namespace
