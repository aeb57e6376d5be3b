#include "orders/screens/catalogue/TypeList.h"

#include "db/Database.h"

namespace {

CodeListSpec ofTypes(CodeListSpec spec)
{
    spec.columns = {col::flag("TabrikTasliat", "تبریک / تسلیت", "تبريک", "تسليت")};
    spec.keys = editor::letterKeys;
    spec.newKey = [table = spec.table, column = spec.key.column] {
        constexpr Id reserved = 10;
        const Id key = TLib::NewMaxKey(column, table);
        return key <= reserved ? key + reserved : key;
    };
    return spec;
}

} // namespace

TypeListForm::TypeListForm(const CodeListSpec& spec) : Form(spec.caption), types(this, ofTypes(spec))
{
    types.addField(kind.setClearable(false));
    setDialogSize(520, 500);
    setContent(ui::Column{ui::Grow(types.item()), ui::Buttons{returnAction()}});
}
