#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

/// The reasons for which a subscription or a placement ends.
class THazfTypeForm : public CodeListForm {
public:
    THazfTypeForm()
        : CodeListForm({.caption = "انواع حذف",
                        .table = "HazfType",
                        .key = {"HazfTypeId", "شماره"},
                        .name = {"HazfTypeName", "دليل حذف", 50, VREditType::TextFarsi},
                        .names = {"ANew", "AEdit", "ADelete", "ASave", "aCancel"},
                        .keys = {},
                        .back = "AReturn"})
    {
    }
};

const Screen<THazfTypeForm> registered("HazfTypeForm", Line::Subscriptions, Opens::AsDialog);
