#include "core/Text.h"
#include "db/ProgramSettings.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"

namespace {

/// Whether an option is offered, and its fee.
class OptionSetting {
public:
    OptionSetting(Form* form, const zebh::Option& option, const QString& caption, const QString& feeCaption)
        : option(option), offered(form, option.name + "Check", caption),
          fee(form, option.feeName() + "Edit", feeCaption)
    {
        fee.addRule([this] { return fee.amount() < zebh::PriceCeiling; });
        offered.onChange([this] { fee.setEnabled(offered.isChecked()); });
        FieldSet{&offered, &fee}.onChange([form] { form->info().display({}, {}); });
        form->onOpened([this] { load(); });
    }

    ui::Item item()
    {
        using namespace ui;
        return Group({}, Column{offered, Row{fee, Text("ریال", TextRole::Caption), Stretch()}});
    }
    void store() const { option.store(offered.isChecked(), fee.value()); }

private:
    void load()
    {
        offered.setValue(settings::text(option.name) == "1");
        fee.setValue(parseNumber(settings::text(option.feeName())));
        fee.setEnabled(offered.isChecked());
    }

    const zebh::Option& option;
    CheckField offered;
    MoneyField fee;
};

} // namespace

class TZOrderSettingForm : public Form {
public:
    TZOrderSettingForm() : Form("تنظیمات ذبح")
    {
        using namespace ui;
        setContent(Column{onSite.item(), urgent.item(), Text("هزینه ها برای هر دام حساب می شوند.", TextRole::Hint),
                          Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()}});
    }

private:
    void save()
    {
        if (!fields().check())
            return info().failure("اطلاعات ورودی اشکال دارد");
        const Outcome saved = operation([this] {
            onSite.store();
            urgent.store();
        });
        if (saved)
            info().success("تغییرات با موفقیت ثبت شد");
    }

    OptionSetting onSite{this, zebh::onSite, "انجام ذبح در محل", "هزینه ذبح در محل :"};
    OptionSetting urgent{this, zebh::urgent, "انجام ذبح فوری", "هزینه ذبح فوری :"};
};

const Screen<TZOrderSettingForm> registered("ZOrderSettingForm", Line::Sacrifice, Opens::AsDialog);
