#pragma once

#include "ui/Chips.h"
#include "ui/Form.h"
#include "ui/patterns/Filters.h"

/// A box of a donor filter in which terms are collected, one for each key: green ones that a donor must meet, and red
/// ones that exclude. It is a filter of the page's set, laid out apart, which gathers the term that its inputs
/// describe.
class TermBox {
public:
    virtual ~TermBox() = default;

    /// On `Person`; empty while there is no term.
    virtual Sql condition() const = 0;
    /// Ask for it once.
    virtual ui::Item item() = 0;

protected:
    struct Term {
        Id key;
        QString text;
        bool wanted = true;
        QString value = {};
    };

    struct Names {
        QString kind; ///< Starts the names of the fields.
        QString add;
        QString remove;
    };

    TermBox(Form* form, const Names& names, const QString& caption, const Choices& choices);
    /// Joins `filters` with these inputs, before they take their first values.
    void joinFilters(Filters& filters, const QString& caption, const std::vector<Field*>& inputs);

    /// What the inputs describe; nothing while they are incomplete.
    virtual std::optional<Term> entered() const = 0;
    virtual void clearInputs() { picker.clear(); }

    QString name;
    ComboField picker;
    Action& addAction;
    Action& removeAction;
    Chips chips;
    std::vector<Term> terms;

private:
    void add();
    void remove(Id key);
    void showTerms();
};

/// Terms that a donor is or is not linked to. In the switch's "AND" position every term must hold by itself.
class LinkBox : public TermBox {
public:
    Sql condition() const override;
    ui::Item item() override;

protected:
    struct Spec {
        Names names; ///< The kind also names the link table and its key: PersonTag.TagId.
        QString title;
        Choices choices;
        QString linked; ///< The words for a wanted term, and for one that excludes.
        QString unlinked;
        bool orMeansAll; ///< Whether, in the "OR" position, a list counts only for a donor who has all of it.
    };

    LinkBox(Form* form, Filters& filters, const Spec& spec);
    virtual QString chosenText() const { return picker.text(); }

private:
    std::optional<Term> entered() const override;
    bool needsAll(bool wanted) const;
    void explain();

    QString title;
    bool orMeansAll;
    ComboField kind;
    RadioField junction;
    QLabel* meaning;
};

class TagBox : public LinkBox {
public:
    TagBox(Form* form, Filters& filters);
};

class GroupBox : public LinkBox {
public:
    GroupBox(Form* form, Filters& filters);

private:
    QString chosenText() const override;
};

/// The donor has, for each property, a value that contains the term's.
class PropertyBox : public TermBox {
public:
    PropertyBox(Form* form, Filters& filters);

    Sql condition() const override;
    ui::Item item() override;

private:
    std::optional<Term> entered() const override;
    void clearInputs() override;

    TextField value;
};
