#include "donors/screens/pickers/ClassificationPickers.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"
#include "ui/patterns/TreeEditor.h"

namespace {

CodeListSpec numberedNames(const QString& caption, const QString& table, const QString& key, CodeListSpec::Name name)
{
    return {.caption = caption, .table = table, .key = {key, "شماره"}, .name = std::move(name)};
}

struct TTagListForm : CodeListForm {
    TTagListForm() : CodeListForm(numberedNames("کلید واژه ها", "Tag", "TagId", {"TagName", "کلیدواژه", 100})) {}
};

struct TPropertyListForm : CodeListForm {
    TPropertyListForm()
        : CodeListForm(numberedNames("ویژگی ها", "Property", "PropertyId", {"PropertyName", "ویژگی", 100}))
    {
    }
};

struct TRateListForm : CodeListForm {
    TRateListForm() : CodeListForm(numberedNames("میزان اهمیت", "Rate", "RateId", {"RateName", "میزان اهمیت", 50})) {}
};

struct TPreNameListForm : CodeListForm {
    TPreNameListForm()
        : CodeListForm(numberedNames("پیش وندها", "PreNames", "PreNameId", {"PreNameText", "پیش وند", 100}))
    {
    }
};

struct TPostNameListForm : CodeListForm {
    TPostNameListForm()
        : CodeListForm(numberedNames("پس وند ها", "PostNames", "PostNameId", {"PostNameText", "پس وند", 100}))
    {
    }
};

struct TGroupListForm : TreeEditorForm {
    TGroupListForm() : TreeEditorForm({"گروه ها", groupTree, "نام گروه", 100}) {}
};

const Screen<TTagListForm> tags("TagListForm", Line::Donors, Opens::AsDialog);
const Screen<TPropertyListForm> properties("PropertyListForm", Line::Donors, Opens::AsDialog);
const Screen<TRateListForm> rates("RateListForm", Line::Donors, Opens::AsDialog);
const Screen<TPreNameListForm> prefixes("PreNameListForm", Line::Donors, Opens::AsDialog);
const Screen<TPostNameListForm> suffixes("PostNameListForm", Line::Donors, Opens::AsDialog);
const Screen<TGroupListForm> groups("GroupListForm", Line::Donors, Opens::AsDialog);

} // namespace
