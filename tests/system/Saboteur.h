#pragma once

#include "support/ui/Explorer.h"

#include <QSet>

/// Types hostile texts into every field of a screen, runs the filters, saves, and triggers each other action, answering
/// with the same texts whatever those ask in their dialogs and input boxes. Meanwhile it watches the statements.
/// It fails the test when a text changes its meaning on the way: when it becomes part of a statement, is stored other
/// than as its field held it, is cut to another number, is stored as a date that does not exist, is passed over by
/// a filter, or is taken at a prompt for something other than was typed.
class Saboteur {
public:
    Saboteur(UiDriver& user, Explorer& explorer);
    ~Saboteur();

    /// `open` brings the screen up, afresh for each tab and text.
    void attack(const std::function<Form&()>& open);

private:
    /// What was typed into an input box, and whether a write that followed it carried it.
    struct Answer {
        QString text;
        int writes = 0;
        bool kept = false;
    };

    void attackFilters(Form& form, const std::vector<Field*>& fields);
    void attackSearches(Form& form);
    void attackEntry(Form& form, const QString& text);
    /// Triggers in turn the actions in sight that have not been `tried`; false when one of them closed the form.
    /// After the first text, only those that asked something get their turn.
    bool attackActions(Form& form, QSet<QString>& tried, bool firstText);
    void answer(Form& dialog);
    /// Which of the fields that hold no value of their kind the action must not take.
    enum class Watch { Nothing, Stored, HandedOver };
    void save(Form& form, Action& action, Watch watches);
    void type(Form& form, const std::vector<Field*>& fields, const QString& text);
    /// Fails when writes followed an answer at a prompt and none of them carried it.
    void expectAnswerKept();

    void watch(const Sql& statement);
    void expectStoredAsTyped();

    UiDriver& user;
    Explorer& explorer;
    QString typing;      ///< What the dialogs are answered with.
    QStringList held;    ///< What each field held after typing, by the mark that begins its text.
    QStringList unsound; ///< While saving: the fields whose text is no value of their kind.
    QSet<QString> writtenTables;
    QSet<QString> asking; ///< The actions that opened a dialog.
    std::optional<Answer> answered;
    int dialogs = 0;
    int dialogDepth = 0;
    int statements = 0;
};
