#include "system/Saboteur.h"

#include "core/Text.h"
#include "db/Connection.h"
#include "ui/grid/Grid.h"

#include <QTest>
#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

/// Begins the long text. The character after it tells into which field the text was typed.
const QString mark = "ژژ";
constexpr char16_t firstSerial = 0x4e00;

const QString impossibleDate = "1404/12/30";
const QString tooLongNumber = "8765432109876543210987654";

QString persianDigits(QString text)
{
    for (QChar& character : text) {
        if (character.isDigit())
            character = QChar(u'۰' + character.digitValue());
    }
    return text;
}

bool takesText(const Field* field)
{
    const bool typed = dynamic_cast<const TextField*>(field) || dynamic_cast<const MemoField*>(field) ||
                       dynamic_cast<const SpinField*>(field);
    return typed && field->editor()->isVisible() && field->isEnabled() && !field->isReadOnly();
}

/// Something that is no number in a field for numbers, or no date in one for dates.
bool isUnsound(const Field* field)
{
    const auto* date = dynamic_cast<const DateField*>(field);
    return takesText(field) && !field->isEmpty() && (date ? !date->isDate() : field->value().isNull());
}

std::vector<Field*> fieldsOf(const Form& form, const std::function<bool(Field*)>& wanted)
{
    std::vector<Field*> found;
    std::ranges::copy_if(form.fields(), back_inserter(found), wanted);
    return found;
}

std::vector<Action*> actionsOf(const Form& form, const std::function<bool(Action*)>& wanted)
{
    std::vector<Action*> found;
    std::ranges::copy_if(form.allActions(), back_inserter(found), [&](Action* action) {
        return action->isVisible() && action->isEnabled() && action->isInSight() && wanted(action);
    });
    return found;
}

bool saves(const Action* action)
{
    return action->tone() == Tone::Main || action->name().contains("save", Qt::CaseInsensitive);
}

/// One that stores what the fields hold, and not only what was saved before, as a merge does.
bool savesFields(const Action& action)
{
    return action.name().contains("save", Qt::CaseInsensitive) && !action.scope();
}

bool isTickBox(const Field* field)
{
    return dynamic_cast<const CheckField*>(field) && field->editor()->isVisible() && field->isEnabled();
}

/// The cells of the lists in sight.
QStringList listed(const Form& form)
{
    QStringList cells;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const auto* grid = dynamic_cast<const Grid*>(widget);
        const db::Table rows = grid && grid->isVisible() ? grid->shownRows() : db::Table();
        for (const db::Row& row : rows) {
            for (int column = 0; column < rows.columns().size(); ++column)
                cells << row.at(column).text();
        }
    }
    return cells;
}

/// A field for numbers keeps the 101 of it, which is the key of a row in most tables.
const QString longText = (mark + R"('"%_;--\?!<b>%1)" + persianDigits("01")).leftJustified(5000, u'ش');
const QString largestAmount(15, '9');
/// As long as a box takes. Its one part that a search does not fold, alef, is in nearly every text, so that nearly
/// every row is matched against the whole of it.
const QString asLongAsABox = QString("كا").repeated(16384).left(32767);

} // namespace

Saboteur::Saboteur(UiDriver& user, Explorer& explorer) : user(user), explorer(explorer)
{
    db::connection().beforeStatement = [this](const Sql& statement) { watch(statement); };
    user.onOtherDialogs([this, &user] {
        const QScopedValueRollback nested(dialogDepth, dialogDepth + 1);
        if (dialogDepth == 1)
            answer(user.form());
    });
}

Saboteur::~Saboteur()
{
    db::connection().beforeStatement = nullptr;
    explorer.confirmDialogs();
}

void Saboteur::attack(const std::function<Form&()>& open)
{
    // Only the tabs that bring a new field or action into sight.
    QStringList places;
    QSet<Field*> seen;
    QSet<QString> seenActions;
    Form& first = open();
    explorer.forEachTab(first, [&](const QString& place) {
        SCOPED_TRACE("tab " + place.toStdString());
        const auto fresh =
            fieldsOf(first, [&](Field* field) { return field->editor()->isVisible() && !seen.contains(field); });
        seen += QSet(fresh.begin(), fresh.end());
        const auto freshActions =
            actionsOf(first, [&](Action* action) { return !seenActions.contains(action->name()); });
        for (const Action* action : freshActions)
            seenActions << action->name();
        if (!fresh.empty() || !freshActions.empty())
            places.append(place);
        attackFilters(first, fresh);
        attackSearches(first);
    });
    first.dismiss();

    const QStringList texts{longText, persianDigits(impossibleDate), tooLongNumber, largestAmount};
    for (const QString& text : texts) {
        typing = text;
        for (const QString& place : places) {
            SCOPED_TRACE(("tab " + place + ", typing " + text.left(25)).toStdString());
            // An action that closes the screen is followed by a fresh one, for the actions after it.
            QSet<QString> tried;
            bool typed = false;
            for (bool closed = true; closed;) {
                closed = false;
                Form& form = open();
                explorer.forEachTab(form, [&](const QString& here) {
                    if (here != place || !form.isOpen())
                        return;
                    if (!std::exchange(typed, true))
                        attackEntry(form, text);
                    else
                        explorer.runFilters(form);
                    closed = !form.isOpen() || !attackActions(form, tried, text == texts.front());
                    form.dismiss();
                });
                form.dismiss();
            }
        }
        expectStoredAsTyped();
    }
}

/// One filter at a time, since any other would hide that this one is passed over.
void Saboteur::attackFilters(Form& form, const std::vector<Field*>& fields)
{
    std::optional<QStringList> unfiltered;
    for (Field* box : fields) {
        if (!isTickBox(box) || box->isStored() || !box->isEmpty())
            continue;
        if (!unfiltered) {
            explorer.runFilters(form);
            unfiltered = listed(form);
        }
        const auto others = fieldsOf(form, takesText);
        box->changeTo(true);
        const auto inputs =
            fieldsOf(form, [&](Field* field) { return takesText(field) && !std::ranges::count(others, field); });
        for (const QString& findsNothing : {longText, tooLongNumber, asLongAsABox}) {
            type(form, inputs, findsNothing);
            if (std::ranges::none_of(inputs, [](Field* field) { return field->text().size() >= tooLongNumber.size(); }))
                continue;
            const int before = statements;
            explorer.runFilters(form);
            const bool refused = statements == before;
            EXPECT_TRUE(refused || unfiltered->isEmpty() || listed(form) != *unfiltered)
                << box->name().toStdString() << " lets every row through";
        }
        box->changeTo(false);
    }
}

/// All at once in the boxes in sight, and the lists and searches run: each finds what it should, or nothing, or
/// refuses it. The boxes get back what they held.
void Saboteur::attackSearches(Form& form)
{
    const auto boxes = fieldsOf(form, takesText);
    std::vector<Value> before;
    std::ranges::transform(boxes, back_inserter(before), &Field::value);
    type(form, boxes, asLongAsABox);
    explorer.fillFields(form); // what takes no letters
    explorer.runFilters(form);
    for (size_t at = 0; at < boxes.size() && form.isOpen(); ++at)
        boxes[at]->changeTo(before[at]);
    user.settle();
}

void Saboteur::attackEntry(Form& form, const QString& text)
{
    // The fields of a list's editor wait for a new row, and those of a filter for its tick.
    const auto adds = [](Action* action) { return action->name().startsWith("aNew", Qt::CaseInsensitive); };
    for (Action* action : actionsOf(form, adds)) {
        if (std::ranges::none_of(form.fields(), [](Field* field) { return takesText(field) && field->isStored(); }))
            action->trigger();
    }
    for (Field* field : form.fields()) {
        if (isTickBox(field) && field->isEmpty())
            field->changeTo(true);
    }

    // Last to first, so that a key which chooses the record does not take away the fields of that record.
    auto fields = fieldsOf(form, takesText);
    std::ranges::reverse(fields);
    if (fields.empty())
        return;
    type(form, fields, text);
    explorer.fillFields(form);
    explorer.runFilters(form);
    explorer.tickRows(form);
    for (Action* action : actionsOf(form, saves))
        save(form, *action, savesFields(*action) ? Watch::Stored : Watch::Nothing);
    expectAnswerKept();
}

bool Saboteur::attackActions(Form& form, QSet<QString>& tried, bool firstText)
{
    // What deletes is left out, so that the rows stay for the texts that follow; attackEntry() has added rows.
    // What starts an edit goes last, since the edit holds the others back.
    const auto due = [&](Action* action) {
        return action->isSecured() && action->tone() != Tone::Danger && !saves(action) &&
               !action->name().startsWith("aNew", Qt::CaseInsensitive) && !tried.contains(action->name());
    };
    const auto edits = [](const Action* action) { return action->name().startsWith("aEdit", Qt::CaseInsensitive); };
    for (auto next = actionsOf(form, due); !next.empty() && form.isOpen(); next = actionsOf(form, due)) {
        std::ranges::stable_partition(next, std::not_fn(edits));
        Action& action = *next.front();
        tried.insert(action.name());
        if (!firstText && !asking.contains(action.name()))
            continue;
        SCOPED_TRACE("action " + action.name().toStdString());
        explorer.tickRows(form);
        dialogs = 0;
        explorer.trigger(form, action);
        if (dialogs > 0)
            asking.insert(action.name());
        expectAnswerKept();
    }
    return form.isOpen();
}

void Saboteur::expectAnswerKept()
{
    if (answered) {
        EXPECT_TRUE(answered->writes == 0 || answered->kept)
            << "What was typed at a prompt was taken for something else: " << answered->text.left(40).toStdString();
    }
    answered.reset();
}

/// Types the text into each field of the dialog, fills in the rest and accepts it, as save() does.
void Saboteur::answer(Form& dialog)
{
    ++dialogs;
    const auto fields = fieldsOf(dialog, takesText);
    type(dialog, fields, typing);
    if (dialog.formName() == "AInputBoxForm" && !fields.empty())
        answered = Answer{latinDigits(fields.front()->text().trimmed()).left(40)};
    explorer.fillFields(dialog);
    if (Action* accepting = Explorer::acceptingAction(dialog))
        save(dialog, *accepting, savesFields(*accepting) ? Watch::Stored : Watch::HandedOver);
}

/// Like a clerk, corrects what is framed red and tries again, so that the rest reaches the database.
void Saboteur::save(Form& form, Action& action, Watch watches)
{
    SCOPED_TRACE("action " + action.name().toStdString());
    for (int attempt = 0; attempt < 3 && form.isOpen(); ++attempt) {
        // A save must refuse what it would store. A dialog that hands its inputs over must refuse them too.
        QStringList handedOver;
        for (const Field* field : fieldsOf(form, isUnsound)) {
            if (field->isStored() && watches == Watch::Stored)
                unsound << field->name();
            else if (!field->isStored() && watches == Watch::HandedOver)
                handedOver << field->name();
        }
        explorer.trigger(form, action);
        unsound += handedOver;
        EXPECT_TRUE(unsound.isEmpty() || !form.isAccepted()) << "Accepted with " << unsound.join(", ").toStdString();
        unsound.clear();

        const auto red = fieldsOf(form, [](Field* field) { return field->frame() == Field::Frame::Red; });
        if (red.empty() || !form.isOpen())
            return;
        for (Field* field : red)
            field->changeTo({});
        if (attempt == 0)
            explorer.fillFields(form);
    }
}

void Saboteur::type(Form& form, const std::vector<Field*>& fields, const QString& text)
{
    for (Field* field : fields) {
        if (!form.isOpen() || !takesText(field))
            continue;
        field->focus();
        QMetaObject::invokeMethod(field->editor(), "selectAll");
        const QString marked = QString(text).replace(mark, mark + QChar(firstSerial + int(held.size())));
        QTest::sendKeyEvent(QTest::Click, field->editor(), Qt::Key_unknown, marked, Qt::NoModifier);
        held << field->text().trimmed();
        form.focusNext();
        user.settle();
    }
}

void Saboteur::watch(const Sql& statement)
{
    ++statements;
    static const QRegularExpression writing(R"(^\s*(?:INSERT INTO|UPDATE) (\S+))");
    const QString table = writing.match(statement.text()).captured(1);
    const std::string text = statement.text().left(200).toStdString();
    EXPECT_FALSE(statement.text().contains(mark)) << "Typed text became part of: " << text;

    for (const Value& value : statement.values()) {
        const QString bound = value.text();
        const bool isNumber = value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Real;
        const bool isPattern = table.isEmpty() && bound.contains(mark) && bound.endsWith('%');
        EXPECT_FALSE(isNumber && bound.startsWith(tooLongNumber.left(7))) << "A number was cut for: " << text;
        EXPECT_FALSE(isPattern && bound.contains("%_")) << "A wildcard was let through for: " << text;
    }
    if (!table.isEmpty() && answered) {
        ++answered->writes;
        answered->kept = answered->kept || std::ranges::any_of(statement.values(), [this](const Value& value) {
                             return latinDigits(value.text()).contains(answered->text);
                         });
    }
    if (!table.isEmpty()) {
        writtenTables << table;
        EXPECT_TRUE(unsound.isEmpty()) << "In spite of " << unsound.join(", ").toStdString() << ": " << text;
    }
}

void Saboteur::expectStoredAsTyped()
{
    for (const QString& table : std::exchange(writtenTables, {})) {
        const db::Table stored = db::query(Sql("SELECT * FROM " + table));
        for (const db::Row& row : stored) {
            for (int column = 0; column < stored.columns().size(); ++column) {
                const QString cell = row.at(column).text();
                const QString& name = stored.columns()[column];
                SCOPED_TRACE((table + '.' + name).toStdString());
                EXPECT_FALSE(name.contains("date", Qt::CaseInsensitive) && latinDigits(cell) == impossibleDate);
                for (qsizetype at = cell.indexOf(mark); at >= 0; at = cell.indexOf(mark, at + 1)) {
                    const QString typed = held.value(cell.sliced(at).leftJustified(3)[2].unicode() - firstSerial, mark);
                    EXPECT_TRUE(cell.sliced(at).startsWith(typed)) << cell.mid(at, 40).toStdString();
                }
            }
        }
    }
}
