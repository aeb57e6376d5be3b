#pragma once

#include "ui/patterns/Filter.h"

#include <deque>

/// What is typed into a filter.
enum class Typed { Text, Digits, Number, Money, Date, Time };

/// What the four entries of a comparison mean.
enum class Compared {
    Inclusive,      ///< =, >=, <=, between with its ends.
    Strict,         ///< =, <, >, between without its ends; between needs both.
    StrictSides,    ///< =, >, <, between with its ends.
    StrictWithEnds, ///< =, <, >, between with its ends.
};

/// The criteria of a list, which give one condition and lay themselves out.
///
/// A filter named "Mamor" has the fields "MamorCheck" and "MamorCombo", "MamorEdit", or "MamorStartEdit" and
/// "MamorEndEdit". A column may be any expression. A filter counts while it is ticked and filled.
class Filters {
public:
    struct Options {
        bool tickBoxes = true; ///< False makes every filter alwaysOn().
        QString suffix = {};   ///< Ends the field names of a form's second set: "2".
    };
    struct Option {
        QString text;
        Sql condition; ///< Empty for "all".
    };
    struct SearchIn {
        QString text;
        QStringList columns;
        Typed typed = Typed::Text; ///< A number must be equal; anything else is contained.
    };

    explicit Filters(Form* form) : Filters(form, {}) {}
    Filters(Form* form, Options options);
    ~Filters();
    Filters(const Filters&) = delete;
    Filters& operator=(const Filters&) = delete;

    /// The sets of filters of a form, in the order of their making: what a walk through every list needs.
    static std::vector<Filters*> of(const Form& form);
    /// Every filter of the set, in the order of its declaration.
    std::vector<Filter*> all();

    Filter& equal(const QString& name, const QString& caption, const QString& column, Typed typed = Typed::Number);
    /// One of the columns holds the text.
    Filter& contains(const QString& name, const QString& caption, const QStringList& columns,
                     Typed typed = Typed::Text);
    /// The column equals the choice; a choice whose value is NULL finds NULL. A query runs at each tick.
    Filter& lookup(const QString& name, const QString& caption, const QString& column, const Choices& choices = {});
    /// The choice takes the place of the `?` in `condition`: "PersonId IN (SELECT ... WHERE TagId = ?)".
    Filter& membership(const QString& name, const QString& caption, const QString& condition, const Choices& choices);
    Filter& yesNo(const QString& name, const QString& caption, const QString& column, const QString& yes = "بلی",
                  const QString& no = "خیر");
    /// Each choice has its own condition. Their values count from 1.
    Filter& oneOf(const QString& name, const QString& caption, const std::vector<Option>& options);
    /// From and to, both included; either may be empty.
    Filter& range(const QString& name, const QString& caption, const QString& column, Typed typed);
    /// The same, but it counts only when both ends are filled.
    Filter& between(const QString& name, const QString& caption, const QString& column, Typed typed);
    Filter& compare(const QString& name, const QString& caption, const QString& column, Typed typed,
                    Compared compared = Compared::Inclusive);
    /// A Solar year, at first the working one.
    Filter& year(const QString& name, const QString& caption, const QString& column);
    /// A tick box alone.
    Filter& flag(const QString& name, const QString& caption, const Sql& condition);
    /// A list of what to look in and a text, without a tick box and apart() from the panel.
    Filter& search(const QString& name, const QString& caption, const std::vector<SearchIn>& places);
    /// Any fields of the form, declared with `.stored = false`.
    Filter& custom(const QString& name, const QString& caption, const std::vector<Field*>& inputs,
                   std::function<Sql()> condition);

    /// Puts the filters that follow on another small tab of the panel.
    void newPage();
    /// The filters, `columns` to a line. When they take more than `lines` they go on small numbered tabs.
    ui::Item panel(int columns = 4, int lines = 4);
    bool isEmpty() const { return filters.empty(); }

    /// True when no filter counts.
    Sql where() const { return whereWithout({}); }
    Sql whereWithout(const QStringList& names) const;
    /// "سال : 1405 ، مامور : رضایی علی"; empty when no filter counts.
    QString description() const;

    /// Throws for a name that is not there.
    Filter& operator[](const QString& name);
    /// After a change of any filter, also of those added later.
    void onChange(ui::Handler handler) { changed.add(std::move(handler)); }
    /// Gives Enter in every typed input of the panel to the action.
    void onEnter(Action& action);

private:
    Filter& add(const QString& name, const QString& caption);
    Filter& finish(Filter& filter, std::function<Sql()> build);
    Field& addTyped(Filter& filter, const QString& role, Typed typed);
    std::vector<std::vector<Filter*>> pages(int columns, int lines);

    Form* form;
    Options options;
    std::deque<Filter> filters;
    std::vector<size_t> pageStarts;
    ui::Hook changed;
};
