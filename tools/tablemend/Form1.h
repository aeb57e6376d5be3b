#pragma once

#include "tablemend/ScriptList.h"
#include "ui/Form.h"
#include "ui/Tabs.h"
#include "ui/grid/Grid.h"

namespace tablemend {

/// Edits the update scripts of the DB.sqlite in the program folder: the list, or in its place the entry page.
class TForm1 : public Form {
public:
    TForm1();

private:
    enum Page { ListPage, EntryPage };

    void opened() override;
    ui::Item listPage();
    ui::Item entryPage();
    void turnTo(Page page);

    void addRow();
    void editRow();
    void deleteRow();
    void save();

    std::optional<ScriptList> scripts;
    std::optional<Id> editedId;
    Tabs* pages;
    Grid* list;
    NumberField& id = add<NumberField>("id", "شماره :", {.required = true});
    NumberField& DBVer = add<NumberField>("DBVer", "ورژن پایگاه داده :", {.required = true});
    TextField& AppVer = add<TextField>("AppVer", "ورژن نرم افزار :", {.required = true, .width = 14});
    DateField& Date = add<DateField>("Date", "تاریخ :", {.required = true});
    TextField& Comment = add<TextField>("Comment", "توضیحات :");
    MemoField& SqlText = add<MemoField>("SqlText", "کد تغییر :", {.required = true, .lines = MemoField::growing});
};

} // namespace tablemend
