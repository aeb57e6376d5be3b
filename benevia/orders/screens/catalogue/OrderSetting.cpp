#include "db/ProgramSettings.h"
#include "db/Transaction.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"
#include "ui/Theme.h"

/// The options of the seventh-day ceremony. Each field is named after its setting.
class TOrderSettingForm : public Form {
public:
    TOrderSettingForm() : Form("تنظیمات تاج گل")
    {
        for (Field* field : fields())
            field->onChange([this] { info().display({}, theme::green); });

        using namespace ui;
        setContent(Column{
            Group({}, Column{createsCeremony, sendsAgain, Row{fee, Text("ریال", TextRole::Caption), Stretch()}}),
            Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
        });
    }

private:
    void opened() override
    {
        for (CheckField* option : {&createsCeremony, &sendsAgain})
            option->setValue(settings::flag(option->name()));
        fee.setValue(settings::text(fee.name()));
    }

    void save()
    {
        if (!fields().check())
            return;
        const Outcome saved = operation([this] {
            for (const Field* field : fields())
                settings::set(field->name(), field->value(), "Order");
        });
        if (saved)
            info().display("تغییرات با موفقیت ثبت شد", theme::green);
    }

    CheckField createsCeremony{this, "POrderAutoCreateHaftehCeremony", "ساخت خودکار مراسم هفتم"};
    CheckField sendsAgain{this, "POrderAutoSendForHafteh", "ارسال خودکار تاج گل برای مراسم هفتم"};
    MoneyField fee{this, "POrderAutoSendForHaftehPrice", "هزینه ارسال تاج گل برای مراسم هفتم :"};
};

const Screen<TOrderSettingForm> registered("OrderSettingForm", Line::Orders, Opens::AsDialog);
