#pragma once

#include "ui/patterns/ListForm.h"

/// Finds boxes and their holders, to open their folders or to pick one.
class TGholakSearchForm : public ListForm {
public:
    struct Input {
        bool GholakSearchSelectMode = false;
    };
    struct Result {
        Id GholakSearchGholakNo = 0;
        Id GholakSearchPersonId = 0;
        Id GholakSearchStreetId = 0;
        Id GholakSearchTypeId = 0;
    };
    std::optional<Result> result;

    explicit TGholakSearchForm(const Input& input);

private:
    Sql statement(const Sql& where) const override;
    void addFilters();
    void pick();
};
