// Walks every screen of the catalogue, on a new and on a filled database: opens it, visits each tab, ticks each box
// and triggers each action; then types hostile texts into its fields, and into the dialogs and input boxes that its
// actions open. A database error, a programming error or a crash fails the screen's test, which is named
// <engine>.Every/Screens.<test>/<line>_<form>.

#include "db/Connection.h"
#include "db/PlanGuard.h"
#include "demo/Demo.h"
#include "support/Fixtures.h"
#include "support/ui/Explorer.h"
#include "support/ui/UiTest.h"
#include "system/Saboteur.h"
#include "ui/Security.h"

namespace {

class Screens : public UiTest, public testing::WithParamInterface<const ScreenEntry*> {
protected:
    Screens()
    {
        // Refusing a duplicate, or the delete of a row that is in use, is the database doing its job.
        db::connection().onError = [](const DatabaseError& error) {
            if (error.kind() != DatabaseError::Kind::Duplicate && error.kind() != DatabaseError::Kind::InUse)
                ADD_FAILURE() << error.what();
        };
        explorer.confirmDialogs();
    }

    ~Screens() override
    {
        for (const char* missing : {"در این برنامه وجود ندارد", "فایل قالب گزارش"})
            EXPECT_THAT(installation.errorLog().toStdString(), testing::Not(testing::HasSubstr(missing)));
    }

    void walk(const std::any& input)
    {
        Form& first = user.open(GetParam()->name, input);
        for (const Field* field : first.fields())
            EXPECT_FALSE(first.shelf()->isAncestorOf(field->box()))
                << field->name().toStdString() << " is not laid out";

        QStringList places;
        explorer.forEachTab(first, [&](const QString& place) {
            SCOPED_TRACE("tab " + place.toStdString());
            places.append(place);
            explorer.runFilters(first);
            EXPECT_EQ(misfitOf(first), "");
            tickEachBox(first);
        });
        first.dismiss();
        for (const QString& place : places)
            triggerEachAction(input, place);
    }

    Agreeing agreeing;
    Explorer explorer{user};

private:
    /// One at a time, and then all together.
    void tickEachBox(Form& form)
    {
        std::vector<Field*> boxes;
        std::ranges::copy_if(form.fields(), back_inserter(boxes), [](Field* field) {
            return dynamic_cast<CheckField*>(field) && field->editor()->isVisible() && field->isEnabled();
        });
        const auto filterWith = [&](const std::vector<Field*>& chosen) {
            for (Field* box : chosen)
                box->changeTo(box->isEmpty());
            explorer.fillFields(form);
            explorer.runFilters(form);
            for (Field* box : chosen)
                box->changeTo(box->isEmpty());
        };
        for (Field* box : boxes) {
            SCOPED_TRACE("box " + box->name().toStdString());
            filterWith({box});
        }
        filterWith(boxes);
    }

    /// An action that has closed the screen is followed by a fresh one. One that another has just enabled, as a new
    /// row enables the save, gets its turn too.
    void triggerEachAction(const std::any& input, const QString& place)
    {
        for (bool closed = true; closed;) {
            closed = false;
            Form& form = user.open(GetParam()->name, input);
            explorer.forEachTab(form, [&](const QString& here) {
                if (here != place)
                    return;
                explorer.runFilters(form);
                while (form.isOpen() && triggerNext(form, place))
                    closed = !form.isOpen();
            });
            form.dismiss();
        }
    }

    bool triggerNext(Form& form, const QString& place)
    {
        explorer.tickRows(form);
        std::vector<Action*> due = form.allActions();
        std::erase_if(due, [&](const Action* action) {
            return !action->isSecured() || !action->isVisible() || !action->isEnabled() || !action->isInSight() ||
                   triggered.contains(place + action->name());
        });
        // What deletes goes last, so that the others still find their rows.
        std::ranges::stable_partition(due, [](const Action* action) { return action->tone() != Tone::Danger; });
        if (due.empty())
            return false;

        Action& action = *due.front();
        SCOPED_TRACE("action " + action.name().toStdString());
        triggered.insert(place + action.name());
        if (action.name().contains("save", Qt::CaseInsensitive))
            explorer.fillFields(form);
        explorer.trigger(form, action);
        return true;
    }

    QSet<QString> triggered;
};

TEST_P(Screens, WorksOnANewDatabase)
{
    walk({});
}

TEST_P(Screens, WorksOnAFilledDatabase)
{
    demo::fill();
    walk(GetParam()->sample);
}

TEST_P(Screens, WithstandsHostileText)
{
    demo::fill();
    Saboteur(user, explorer).attack([this]() -> Form& { return user.open(GetParam()->name, GetParam()->sample); });
}

/// A save that its fields' checks refuse leaves the field that it refused framed, even one that fills itself in when
/// the check brings the focus to it. Each box that can be typed into is emptied in turn.
TEST_P(Screens, FramesEachFieldThatItsChecksRefuse)
{
    demo::fill();
    Form& form = user.open(GetParam()->name, GetParam()->sample);
    explorer.fillFields(form);
    for (Field* field : form.fields()) {
        const bool typedInto = dynamic_cast<TextField*>(field) || dynamic_cast<MemoField*>(field);
        if (!form.isOpen() || !typedInto || !field->editor()->isVisible() || !field->isEnabled() || field->isReadOnly())
            continue;
        const Value held = field->value();
        field->changeTo({});
        user.settle();
        if (form.isOpen() && !form.fields().check()) {
            EXPECT_TRUE(std::ranges::any_of(form.fields(),
                                            [](const Field* each) { return each->frame() == Field::Frame::Red; }))
                << "emptied " << field->name().toStdString();
        }
        if (form.isOpen() && field->isEmpty())
            field->changeTo(held);
        user.settle();
    }
    form.dismiss();
}

/// Whatever the screen itself says, it says in Persian, unless its words are named so for it. What it shows of
/// the data is left out.
TEST_P(Screens, SpeaksPersian)
{
    demo::fill();
    Form& form = user.open(GetParam()->name, GetParam()->sample);
    QStringList said;
    for (const Action* action : form.allActions())
        said << action->caption();
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        said << widget->toolTip();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            said << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            said << edit->placeholderText();
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int index = 0; index < tabs->count(); ++index)
                said << tabs->tabText(index);
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label && std::ranges::none_of(form.fields(), [&](const Field* field) { return field->editor() == label; }))
            said << label->text();
    }
    static const QRegularExpression english("[A-Za-z]{3,}"), persian("[\\x{0600}-\\x{06FF}]");
    // Named so by the screens' own descriptions.
    static const QStringList named{
        "Save", "Browse", "Refresh", "refresh", "instanceName:", "UserName:", "Password:", "GroupID :", "AND"};
    said.removeIf([](const QString& text) {
        return !text.contains(english) || text.contains(persian) ||
               named.contains(QString(text).remove(QChar(0x200f)).trimmed());
    });
    EXPECT_EQ(said, QStringList());
    form.dismiss();
}

/// Every filter of every list passes the plan guard, alone and with all the others, wherever the screen reads a list
/// with it: the guard judges only the statements that some test makes the program run.
TEST_P(Screens, ListsByEachFilterWithPlansThatTheGuardPasses)
{
    demo::fill();
    Form& form = user.open(GetParam()->name, GetParam()->sample);
    explorer.listByEachFilter(form);
    form.dismiss();
}

/// A screen that runs a statement for each row that it shows or sums would take ten times as long in an office with
/// ten times the rows, however fast its plans: it opens with as many statements on twice the rows.
TEST_P(Screens, OpensWithAsManyStatementsOnTwiceTheRows)
{
    demo::fill();
    const auto opening = [this] {
        return statementsOf([this] {
            Form& form = user.open(GetParam()->name, GetParam()->sample);
            explorer.forEachTab(form, [&](const QString&) { explorer.runFilters(form); });
            form.dismiss();
        });
    };
    opening(); // the lookups that a process reads once
    const QStringList few = opening();
    doubleTheGrowingTables();
    EXPECT_EQ(moreOften(opening(), few), QStringList()) << "statements run once for each row";
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(Catalogue::all()), [](const auto& info) {
    return (Catalogue::nameOf(info.param->line) + '_' + info.param->name).toStdString();
});

using PermissionCatalogue = UiTest;

TEST_F(PermissionCatalogue, ListsEveryScreenAndEachOfItsActionsOnce)
{
    updatePermissionCatalogue();
    for (const ScreenEntry* entry : Catalogue::all()) {
        if (entry->line == Line::Common)
            continue;
        QStringList declared;
        for (const auto form = entry->make({}); const Action* action : form->allActions()) {
            if (action->isSecured() && !declared.contains(action->name()))
                declared.append(action->name());
        }
        EXPECT_THAT(rows(Sql("SELECT ActionName FROM Action a JOIN Form f ON f.FormId = a.FormId "
                             "WHERE f.FormName = ? AND a.Action = 1",
                             entry->name)),
                    testing::UnorderedElementsAreArray(declared))
            << entry->name.toStdString();
    }
}

} // namespace
