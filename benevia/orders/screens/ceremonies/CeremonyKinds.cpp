// The two code lists by which ceremonies are sorted: groups and types.

#include "core/Prompts.h"
#include "orders/records/ReceiptOrders.h"
#include "orders/screens/catalogue/TypeList.h"
#include "ui/Catalogue.h"

namespace {

bool mayEditType(const db::Row& type)
{
    const auto kind = type.as<CeremonyKind>("CeremonyTypeId");
    const bool fixed = kind == CeremonyKind::Main || kind == CeremonyKind::SeventhDay;
    if (fixed)
        warn("امکان ویرایش این نوع از مراسم وجود ندارد");
    return !fixed;
}

bool mayDeleteType(const db::Row& type)
{
    if (type.flag("IsSystemVariable"))
        showError("امکان حذف این نوع از مراسم وجود ندارد");
    return !type.flag("IsSystemVariable");
}

} // namespace

class TCeremonyGroupForm : public CodeListForm {
public:
    TCeremonyGroupForm()
        : CodeListForm({.caption = "گروه مراسم",
                        .table = "CeremonyGroup",
                        .key = {"CeremonyGroupId", "شماره"},
                        .name = {"CeremonyGroupName", "گروه مراسم", 50, VREditType::TextFarsi}})
    {
    }
};

class TCeremonyTypeListForm : public TypeListForm {
public:
    TCeremonyTypeListForm()
        : TypeListForm({.caption = "انواع مراسم",
                        .table = "CeremonyType",
                        .key = {"CeremonyTypeId"},
                        .name = {"CeremonyTypeName", "نوع مراسم"},
                        .mayEdit = mayEditType,
                        .mayDelete = mayDeleteType})
    {
    }
};

const Screen<TCeremonyGroupForm> groupList("CeremonyGroupForm", Line::Orders, Opens::AsDialog);
const Screen<TCeremonyTypeListForm> typeList("CeremonyTypeListForm", Line::Orders, Opens::AsDialog);
