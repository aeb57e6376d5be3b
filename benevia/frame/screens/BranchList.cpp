#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

class TBranchListForm : public CodeListForm {
public:
    TBranchListForm()
        : CodeListForm({.caption = "شعبه ها",
                        .table = "Branch",
                        .key = {"BranchId", "شماره"},
                        .name = {"BranchName", "نام شعبه"},
                        .sortable = false,
                        .usedBy = {"Person.BranchId"},
                        .names = editor::capitalNames,
                        .back = "AReturn"})
    {
    }
};

const Screen<TBranchListForm> registered("BranchListForm", Line::Frame, Opens::AsDialog);
