#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

namespace {

struct TYadAvariTypeForm : CodeListForm {
    TYadAvariTypeForm()
        : CodeListForm({.caption = "انواع یادآوری",
                        .table = "YadAvariType",
                        .key = {"YadAvariTypeId", "شماره"},
                        .name = {"YadAvariTypeName", "یادآوری", 50, VREditType::TextFarsi},
                        .names = {"ANew", "AEdit", "ADelete", "ASave", "aCancel"},
                        .back = "AReturn"})
    {
    }
};

const Screen<TYadAvariTypeForm> registered("YadAvariTypeForm", Line::Donors, Opens::AsDialog);

} // namespace
