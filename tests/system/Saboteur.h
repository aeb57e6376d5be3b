#pragma once

#include "support/ui/Explorer.h"

#include <QSet>

/// Types hostile texts into every field of a screen, runs the filters and saves, and meanwhile watches the statements.
/// It fails the test when a text changes its meaning on the way: when it becomes part of a statement, is stored other
/// than as its field held it, is cut to another number, is stored as a date that does not exist, or is passed over by
/// a filter.
class Saboteur {
public:
    Saboteur(UiDriver& user, Explorer& explorer);
    ~Saboteur();

    /// `open` brings the screen up, afresh for each tab and text.
    void attack(const std::function<Form&()>& open);

private:
    void attackFilters(Form& form, const std::vector<Field*>& fields);
    void attackEntry(Form& form, const QString& text);
    void save(Form& form, Action& action);
    void type(Form& form, const std::vector<Field*>& fields, const QString& text);

    void watch(const Sql& statement);
    void expectStoredAsTyped();

    UiDriver& user;
    Explorer& explorer;
    QStringList held;    ///< What each field held after typing, by the mark that begins its text.
    QStringList unsound; ///< While saving: the fields whose text is no value of their kind.
    QSet<QString> writtenTables;
    int statements = 0;
};
