#include "db/ProgramSettings.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"
#include "ui/Theme.h"
#include "ui/patterns/SettingRows.h"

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
    /// Its boxes read a setting as the ceremonies do.
    static db::SettingsTable table()
    {
        db::SettingsTable table = settings::table("Order");
        table.isOn = [](const QString& stored) { return settings::isOn(stored); };
        return table;
    }

    void opened() override { stored.load(); }

    void save()
    {
        if (!fields().check())
            return;
        if (operation([this] { stored.save(); })) {
            stored.load();
            info().display("تغییرات با موفقیت ثبت شد", theme::green);
        }
    }

    CheckField createsCeremony{this, "POrderAutoCreateHaftehCeremony", "ساخت خودکار مراسم هفتم"};
    CheckField sendsAgain{this, "POrderAutoSendForHafteh", "ارسال خودکار تاج گل برای مراسم هفتم"};
    MoneyField fee{this, "POrderAutoSendForHaftehPrice", "هزینه ارسال تاج گل برای مراسم هفتم :"};
    SettingRows stored{table(), fields()};
};

const Screen<TOrderSettingForm> registered("OrderSettingForm", Line::Orders, Opens::AsDialog);
