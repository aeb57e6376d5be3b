#pragma once

#include "ui/Layout.h"
#include "ui/fields/ChoiceFields.h"
#include "ui/fields/FieldSet.h"

/// One criterion of a list: a tick box with its inputs, which give a condition. Made by `Filters`.
class Filter {
public:
    Filter(Form* form, const QString& name, const QString& caption, const QString& suffix);
    Q_DISABLE_COPY_MOVE(Filter)

    /// What the first input holds whenever the box is ticked, in place of nothing or of the first choice.
    Filter& startsAt(const Value& value);
    /// Ticked when the form opens.
    Filter& ticked();
    /// Without a tick box: it counts whenever its input is filled.
    Filter& alwaysOn();
    /// The tick only enables and disables the inputs: what they hold stays. Not for a comparison or with follows().
    Filter& keepsInput();

    /// Another condition for the first input's value.
    Filter& where(std::function<Sql(const Value&)> condition);
    /// Another condition for one choice, such as "بدون مامور".
    Filter& except(const Value& choice, const Sql& condition);
    /// A further condition that holds whenever the filter counts.
    Filter& also(const Sql& condition);
    /// Leaves a filled filter out when `valid` says no; it may tell the user why.
    Filter& onlyIf(ui::Condition valid);

    /// Takes the choices from another filter's value, which is NULL while that one does not count.
    Filter& follows(Filter& parent, std::function<Choices(const Value& parent)> choices);
    /// Refuses the tick, with a warning, until the other filter is ticked.
    Filter& needs(Filter& other, const QString& warning);

    /// Its inputs describe a term that `add` gathers among those that its condition holds, as a box of terms does;
    /// `letGo` lets go of them all.
    Filter& gathers(Action& add, ui::Handler letGo);

    /// Takes two places in the panel.
    Filter& wide();
    /// Stays out of the panel: place item() yourself.
    Filter& apart();
    /// After a change of the tick or of an input.
    Filter& onChange(ui::Handler handler);

    const QString& name() const { return name_; }
    bool isTicked() const { return !tick || tick->isChecked(); }
    void setTicked(bool ticked);
    Field& input(int place = 0) const { return *inputs.at(place); }
    /// Its inputs, in the order of their values.
    const std::vector<Field*>& allInputs() const { return inputs; }
    /// The first input's value; NULL while the box is not ticked.
    Value value() const;
    /// What gathers the term that the inputs describe; null for a filter that holds what its inputs do.
    Action* gatherer() const { return gathering; }
    /// Empties the inputs, and lets go of what they gathered.
    void clear();

    /// Empty when the filter does not count. Throws, as requireSoundCriteria(), while it counts with a red input.
    Sql condition() const;
    /// The same in words, for a print.
    QString description() const;
    ui::Item item() const;

private:
    friend class Filters;

    /// An input named after the filter and its role: "Combo", "StartEdit".
    template <class Kind, class... More>
    Kind& addInput(const QString& role, More&&... more)
    {
        auto* field = new Kind(form, name_ + role + suffix, QString(), std::forward<More>(more)...);
        adopt(*field);
        return *field;
    }
    void adopt(Field& field);
    bool isFilled() const;
    void restart();
    void tickChanged();

    Form* form;
    QString name_;
    QString caption;
    QString suffix;
    CheckField* tick;
    std::vector<Field*> inputs; ///< In the order of their values.
    ui::Items line;             ///< In the order in which they stand.
    std::function<Sql()> build;
    std::function<QString()> words;
    std::function<Choices()> choices; ///< Of the first input, read whenever the box is ticked.
    ui::Handler prepare;              ///< What else starts afresh with the tick.
    std::optional<Value> start;
    Filter* needed = nullptr;
    Action* gathering = nullptr;
    ui::Handler lettingGo;
    QString neededWarning;
    ui::Hook changed;
    int span = 1;
    bool inPanel = true;
    bool keeps = false;
};

/// Frames the criteria, and throws the message that refuses the search while one of them is red, such as half a date
/// or a day that is none: compared as it stands, it would list rows that mean nothing.
void requireSoundCriteria(const FieldSet& criteria);
