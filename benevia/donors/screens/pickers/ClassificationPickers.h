#pragma once

#include "ui/patterns/Pickers.h"
#include "ui/patterns/Tree.h"

inline const TreeTable groupTree{"Groups", "GroupId", "GroupName", "گروه ها"};

/// The result is the `SelectedTagId`.
class TTagSelectForm : public ComboPicker {
public:
    TTagSelectForm();
};

/// The result is the `SelectedGroupId`.
class TGroupSelectForm : public ComboPicker {
public:
    TGroupSelectForm();
};

class TPropertySelectForm : public Form {
public:
    struct Result {
        Id SelectedPropertyId = 0;
        QString SelectedPropertyValue;
    };
    std::optional<Result> result;

    TPropertySelectForm();
};

/// The groups, each with the path to it. The result is the `GroupSearchResultId`.
class TGroupSearchForm : public GridPicker {
public:
    TGroupSearchForm();

private:
    Sql statement(const QString& text) const override;
};
