#pragma once

#include "ui/Form.h"
#include "ui/fields/ChoiceFields.h"
#include "ui/fields/TextFields.h"
#include "ui/grid/Grid.h"

struct ComboPickerSpec {
    QString caption;
    QString label;
    Choices choices;
    Value preselected = {};
    bool firstByDefault = true; ///< Whether the first choice stands there when `preselected` is not offered.
    QString whenEmpty = {};     ///< A warning for choosing nothing; without one the list only turns red.
    ActionSpec select = {"aSelect", "انتخاب"};
    QString back = "aReturn";
};

/// A dialog that answers the key chosen from one list.
///
/// To answer more than the key, declare a `result` of your own and fill it in chosen().
class ComboPicker : public Form {
public:
    explicit ComboPicker(const ComboPickerSpec& spec);

    std::optional<Id> result;

protected:
    virtual void chosen() {}

    ComboField combo;
};

struct GridPickerSpec {
    enum class Searches { Never, OnEachKey, OnEnter };

    QString caption;
    GridSpec grid;
    Searches searches = Searches::OnEachKey;
    QString searchCaption = "جستجو :";
    ActionSpec select = {"aSelect", "انتخاب"};
    QString back = "aReturn";
    QString backCaption = "بازگشت";
};

/// A dialog that answers the key of the row chosen from a grid, under a search box. Down moves from the box to the
/// grid, where Enter or a double click chooses. Call layOut() in the constructor.
///
/// To answer more than the key, declare a `result` of your own and fill it in chosen().
class GridPicker : public Form {
public:
    explicit GridPicker(const GridPickerSpec& spec);

    std::optional<Id> result;

    void search();

protected:
    /// The rows for a search text, which is empty at first. An empty statement leaves the list as it is.
    virtual Sql statement(const QString& text) const = 0;
    virtual void chosen(const db::Row&) {}

    /// `criteria` stand after the search box, or in its place; `buttons` between select and back.
    void layOut(const ui::Items& criteria = {}, const ui::Items& buttons = {});

    Grid grid;
    TextField searchText;
    Action& selectAction;

private:
    GridPickerSpec spec;
};
