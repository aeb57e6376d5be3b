#pragma once

#include "db/Sql.h"
#include "db/Table.h"
#include "ui/fields/Field.h"

class QButtonGroup;
class QComboBox;

struct Choice {
    Value value;
    QString text;
};

/// What a list offers: fixed items, `{{1, "آقا"}, {0, "خانم"}}`, or the rows of a query, whose first column is the
/// value and whose second is the text. A single column serves as both.
class Choices {
public:
    Choices() = default;
    Choices(std::initializer_list<Choice> items) : fixed(items) {}
    Choices(std::vector<Choice> items) : fixed(std::move(items)) {}
    Choices(Sql query) : query(std::move(query)) {}
    Choices(db::Table rows) : rows(std::move(rows)) {}
    /// Fixed items above the rows, such as "all".
    Choices(std::vector<Choice> first, Sql query) : fixed(std::move(first)), query(std::move(query)) {}

private:
    friend class ChoiceField;

    std::vector<Choice> fixed;
    Sql query;
    db::Table rows;
};

/// One of several choices, or none, which gives NULL. A value that is not offered shows as none.
class ChoiceField : public Field {
public:
    Value value() const override;
    QString text() const override;
    bool isEmpty() const override { return index() < 0; }
    /// 0 for none.
    Id id() const { return value().number(); }
    /// The chosen row of the query, with its further columns; the missing row for a fixed item or none.
    db::Row row() const;

    /// -1 for none.
    virtual int index() const = 0;
    /// Like setValue(), it does not run onChange().
    void setIndex(int index);
    void selectFirst() { setIndex(0); }
    const std::vector<Choice>& choices() const { return items; }

    /// The present choice stays if it is still offered.
    void setChoices(const Choices& choices);
    /// Runs the query again.
    void reload() { setChoices(source); }

protected:
    using Field::Field;

    virtual void showChoices() = 0;
    virtual void showIndex(int index) = 0;
    void display(const Value& value) override;

private:
    Choices source;
    std::vector<Choice> items;
};

/// A drop-down list. Typing the start of a text chooses it, and Delete chooses none.
class ComboField : public ChoiceField {
public:
    ComboField(Form* form, const QString& name, const QString& caption, const Choices& choices = {},
               const FieldOptions& options = {});

    int index() const override;
    /// False for a list in which something must always be chosen.
    ComboField& setClearable(bool clearable);
    QComboBox* comboBox() const;

protected:
    void showChoices() override;
    void showIndex(int index) override;

private:
    bool clearable = true;
};

/// Radio buttons, side by side or, with `.lines` above 1, one below the other. The first is chosen at first.
class RadioField : public ChoiceField {
public:
    RadioField(Form* form, const QString& name, const QString& caption, const Choices& choices,
               const FieldOptions& options = {});

    int index() const override;

protected:
    void showChoices() override;
    void showIndex(int index) override;

private:
    QButtonGroup* buttons;
};

/// A tick box, which gives 1 or 0.
class CheckField : public Field {
public:
    CheckField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Value value() const override { return isChecked(); }
    QString text() const override { return isChecked() ? caption() : QString(); }
    bool isEmpty() const override { return !isChecked(); }
    bool isChecked() const;

protected:
    void display(const Value& value) override;
};
