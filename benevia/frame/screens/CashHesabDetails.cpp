#include "frame/screens/CashHesabDetails.h"

#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "ui/Catalogue.h"
#include "ui/Fields.h"

namespace {

/// The rows of `DetailType` that are more than a plain text.
enum class DetailType { Date = 6, YesOrNo = 7 };

const Screen<TCashHesabDetailsForm> registered("CashHesabDetailsForm", Line::Frame, Opens::AsDialog, {2});

} // namespace

TCashHesabDetailsForm::TCashHesabDetailsForm(const Input& input) : Form("جزئيات حساب")
{
    ui::Items controls;
    for (const db::Row& detail :
         db::query(Sql("SELECT * FROM HesabDetail WHERE HesabId = ? ORDER BY HesabDetailId", input.CashHesabId)))
        controls.emplace_back(addControl(detail));
    if (controls.empty())
        controls.push_back(ui::Text("برای این حساب جزئیاتی تعریف نشده است", ui::TextRole::Hint));

    setDialogSize(440);
    setContent(ui::Column{
        ui::Group({}, ui::Column(controls)),
        ui::Buttons{action({"aSave", "ذخيره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

Field& TCashHesabDetailsForm::addControl(const db::Row& detail)
{
    const QString name = "control" + QString::number(detail.index());
    const QString label = detail.text("HesabDetailName");
    const auto type = detail.as<DetailType>("DetailTypeId");

    if (type == DetailType::YesOrNo) {
        auto* list = new ComboField(this, name, label, {{1, "بلي"}, {0, "خير"}});
        list->selectFirst();
        return *list;
    }
    Field& edit = type == DetailType::Date ? add<DateField>(name, label) : add<TextField>(name, label);
    edit.setValue(type == DetailType::Date ? currentSolarDate() : detail.text("DefaultValue"));
    return edit;
}

void TCashHesabDetailsForm::save()
{
    QStringList answers;
    for (Field* control : fields()) {
        if (control->isEmpty() || !control->check()) {
            showError("اطلاعات بدرستی وارد نشده است");
            return control->focus();
        }
        answers << control->caption() + (dynamic_cast<ComboField*>(control) ? " " : ": ") + control->text();
    }
    if (!answers.isEmpty())
        result = {answers.join(" - ")};
    accept();
}
