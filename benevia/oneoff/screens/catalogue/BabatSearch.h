#pragma once

#include "ui/patterns/CodeList.h"

/// Picks one of the stored purposes of donations, and keeps their list.
class TBabatSearchForm : public Form {
public:
    struct Input {
        QString BabatSearchText = {};
    };
    struct Result {
        Id SelectedBabatId = 0;
        QString BabatSearchText; ///< The purpose's name.
    };
    std::optional<Result> result;

    explicit TBabatSearchForm(const Input& input);

private:
    void opened() override { search(); }
    void search();
    void choose();

    TextField searchText{this, "SearchEdit", "بابت :"};
    CodeList list;
};

/// Gives `purpose` a button that searches for the text of `start`, and fills in what is picked.
Action& addPurposeSearch(Form& form, Field& purpose, const Field& start);
