#include "sacrifice/records/ZebhCatalogue.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"
#include "ui/patterns/SettingRows.h"

namespace {

/// Whether an option is offered, and its fee, each a row of `Setting`.
class OptionSetting {
public:
    OptionSetting(Form* form, const zebh::Option& option, const QString& caption, const QString& feeCaption)
        : offered(form, option.name + "Check", caption, {.column = option.name}),
          fee(form, option.feeName() + "Edit", feeCaption, {.column = option.feeName()})
    {
        fee.addRule([this] { return fee.amount() < zebh::PriceCeiling; });
        offered.onChange([this] { showFee(); });
        FieldSet{&offered, &fee}.onChange([form] { form->info().display({}, {}); });
    }

    ui::Item item()
    {
        using namespace ui;
        return Group({}, Column{offered, Row{fee, Text("ریال", TextRole::Caption), Stretch()}});
    }
    void showFee() { fee.setEnabled(offered.isChecked()); }
    /// Switching the option off keeps the stored fee for when it is switched on again.
    void keepFeeIfOff(db::Edit& edit) const
    {
        if (!offered.isChecked())
            std::erase_if(edit.entered, [this](const auto& column) { return column.first == fee.column(); });
    }

private:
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
    void opened() override { load(); }

    void load()
    {
        stored.load();
        onSite.showFee();
        urgent.showFee();
    }

    void save()
    {
        if (!fields().check())
            return info().failure("اطلاعات ورودی اشکال دارد");
        db::Edit edit = stored.edit();
        onSite.keepFeeIfOff(edit);
        urgent.keepFeeIfOff(edit);
        if (operation([&] { stored.save(edit); })) {
            load();
            info().success("تغییرات با موفقیت ثبت شد");
        }
    }

    OptionSetting onSite{this, zebh::onSite, "انجام ذبح در محل", "هزینه ذبح در محل :"};
    OptionSetting urgent{this, zebh::urgent, "انجام ذبح فوری", "هزینه ذبح فوری :"};
    /// The rows come with the database: one that is gone is not made again.
    SettingRows stored{{.table = "Setting"}, fields()};
};

const Screen<TZOrderSettingForm> registered("ZOrderSettingForm", Line::Sacrifice, Opens::AsDialog);
