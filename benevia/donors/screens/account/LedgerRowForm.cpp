#include "donors/screens/account/LedgerRowForm.h"

LedgerRowForm::LedgerRowForm(const LedgerRowSpec& spec) : Form(spec.caption)
{
    const auto shown = [this](const LedgerRowSpec::Shown& field, int lines = 1) -> Field& {
        return add<ValueLabel>(field.column, field.caption, {.lines = lines});
    };
    using namespace ui;
    setDialogSize(780);
    setContent(Column{
        Group({}, Fields(3, {shown({spec.key, "شماره  :"}), shown({"Date", "تاريخ ايجاد :"}), shown({"Year", "سال :"}),
                             shown(spec.holder), shown(spec.name), shown(spec.family),
                             add<MoneyLabel>("Amount", "مبلغ  :"), Wide(shown({"AccTypeName", "نوع حساب :"})),
                             shown({"ID", "ID :"}), Wide(shown({"GroupID", "GroupID :"})),
                             Wide(shown({"Babat", "بابت :"}, 2)), Wide(shown({"Cmnt", "شرح :"}, 2))})),
        Group({}, Column{shown({"CreateInfo", "ثبت :"}), shown({"EditInfo", "ويرايش :"})}),
        Buttons{returnAction("AReturn")},
    });
    onOpened([this, read = spec.read] { fields().load(read()); });
}
