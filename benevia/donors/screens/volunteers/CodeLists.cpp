#include "donors/screens/volunteers/Trees.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"
#include "ui/patterns/TreeEditor.h"

namespace {

/// `list` names the table and its two columns: "CoverType" is `vo_CoverType` with `CoverTypeId` and `CoverTypeName`.
CodeListSpec codeList(const QString& list, const QString& caption, const QString& keyCaption = "ردیف",
                      const QString& nameCaption = {})
{
    return {.caption = caption,
            .table = "vo_" + list,
            .key = {list + "Id", keyCaption},
            .name = {list + "Name", nameCaption.isEmpty() ? caption : nameCaption},
            .search = true,
            .texts = {.saved = "اطلاعات با موفقیت ذخیره شد", .invalid = {}}};
}

struct TCoverForm : CodeListForm {
    TCoverForm() : CodeListForm(codeList("CoverType", "شرایط ظاهری")) {}
};

struct TFamilyForm : CodeListForm {
    TFamilyForm() : CodeListForm(codeList("FamilyType", "شرایط خانوادگی")) {}
};

struct TCulturalForm : CodeListForm {
    TCulturalForm() : CodeListForm(codeList("CulturalType", "شرایط فرهنگی")) {}
};

struct TFinancialForm : CodeListForm {
    TFinancialForm() : CodeListForm(codeList("FinancialType", "شرایط مالی")) {}
};

struct TSocialForm : CodeListForm {
    TSocialForm() : CodeListForm(codeList("SocialType", "شرایط اجتماعی")) {}
};

struct TQualityForm : CodeListForm {
    TQualityForm() : CodeListForm(codeList("QualityType", "کیفیت اجرایی")) {}
};

struct TPicTypeForm : CodeListForm {
    TPicTypeForm() : CodeListForm(codeList("PicType", "انواع اصل مدارک", "شماره", "نوع اصل مدرک")) {}
};

struct TActivityForm : TreeEditorForm {
    TActivityForm() : TreeEditorForm({"فعالیت های داوطلبانه", activityTree, "نام فعالیت"}) {}
};

struct TSkillForm : TreeEditorForm {
    TSkillForm() : TreeEditorForm({"انواع مهارت ها", skillTree, "نام مهارت"}) {}
};

const Screen<TCoverForm> cover("CoverForm", Line::Volunteers, Opens::AsDialog);
const Screen<TFamilyForm> family("FamilyForm", Line::Volunteers, Opens::AsDialog);
const Screen<TCulturalForm> cultural("CulturalForm", Line::Volunteers, Opens::AsDialog);
const Screen<TFinancialForm> financial("FinancialForm", Line::Volunteers, Opens::AsDialog);
const Screen<TSocialForm> social("SocialForm", Line::Volunteers, Opens::AsDialog);
const Screen<TQualityForm> quality("QualityForm", Line::Volunteers, Opens::AsDialog);
const Screen<TPicTypeForm> documentTypes("PicTypeForm", Line::Volunteers, Opens::AsDialog);
const Screen<TActivityForm> activities("ActivityForm", Line::Volunteers, Opens::AsDialog);
const Screen<TSkillForm> skills("SkillForm", Line::Volunteers, Opens::AsDialog);

} // namespace
