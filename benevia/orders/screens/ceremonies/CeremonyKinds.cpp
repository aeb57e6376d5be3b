// The two code lists by which ceremonies are sorted: groups and types.

#include "core/Prompts.h"
#include "orders/records/ReceiptOrders.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

namespace {

/// The first ten keys are kept for the types that come with the program.
Id newTypeKey()
{
    constexpr Id reserved = 10;
    const Id key = TLib::NewMaxKey("CeremonyTypeId", "CeremonyType");
    return key <= reserved ? key + reserved : key;
}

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

class TCeremonyTypeListForm : public Form {
public:
    TCeremonyTypeListForm() : Form("انواع مراسم")
    {
        types.addField(kind.setClearable(false));
        setDialogSize(520, 500);
        setContent(ui::Column{ui::Grow(types.item()), ui::Buttons{returnAction()}});
    }

private:
    CodeList types{this,
                   {.table = "CeremonyType",
                    .key = {"CeremonyTypeId"},
                    .name = {"CeremonyTypeName", "نوع مراسم"},
                    .columns = {col::flag("TabrikTasliat", "تبریک / تسلیت", "تبريک", "تسليت")},
                    .newKey = newTypeKey,
                    .mayEdit = mayEditType,
                    .mayDelete = mayDeleteType,
                    .keys = editor::letterKeys}};
    ComboField kind{this, "TabrikTasliat", "تبریک / تسلیت :", {{1, "تبریک"}, {0, "تسلیت"}}};
};

const Screen<TCeremonyGroupForm> groupList("CeremonyGroupForm", Line::Orders, Opens::AsDialog);
const Screen<TCeremonyTypeListForm> typeList("CeremonyTypeListForm", Line::Orders, Opens::AsDialog);
