#include "core/Paths.h"
#include "core/Prompts.h"
#include "db/ProgramSettings.h"
#include "frame/records/Accounting.h"
#include "ui/Catalogue.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Overlays.h"
#include "ui/Tabs.h"

namespace {

constexpr std::pair<const char*, const char*> donorFields[] = {
    {"DonorSexRequire", "جنسیت"},
    {"DonorMarridRequire", "تاهل"},
    {"DonorPreNameRequire", "پیش وند"},
    {"DonorPostNameRequire", "پس وند"},
    {"DonorJobRequire", "شغل"},
    {"DonorFatherNameRequire", "نام پدر"},
    {"DonorBirthDateRequire", "تاریخ تولد"},
    {"DonorNationalRequire", "کد ملی"},
    {"DonorPhoneRequire", "تلفن"},
    {"DonorMobileRequire", "موبایل"},
    {"DonorAddressRequire", "آدرس"},
    {"DonorTitleRequire", "عنوان پاکت"},
    {"DonorShenasehRequire", "شناسه"},
};

/// The options that all computers share. Each field bears the name of its row in `Setting`.
class TSettingForm : public Form {
public:
    TSettingForm() : Form("تنظیمات")
    {
        setMapsLetters(false); // a path and a login must reach the disk and the server as they are typed
        ui::Items required;
        for (const auto& [key, label] : donorFields)
            required.push_back(addSwitch(key, label));
        auto& noBackup = addSwitch("ShowGetBackupDialog", "عدم نمایش گرفتن بکاپ هنگام بستن نرم افزار");

        voucherFolder.addButton(
            action({.name = "aBrowse", .caption = "Browse", .secured = false}, [this] { browse(); }));
        auto& test = action({.name = "aParsianConnect", .caption = "اتصال و ذخیره ", .icon = "network-server-database"},
                            [this] { connectAndStore(); });

        setDialogSize(620);
        setContent(ui::Column{
            tabs.add({
                {"امور دهشمندان", ui::Column{ui::Group("فیلدهای ضروری اطلاعات دهشمند", ui::Fields(3, required))}},
                {"تنظیمات عمومی", ui::Column{ui::Group("", noBackup)}},
                {"اتصال به حسابداری",
                 ui::Column{ui::Group("حسابداری نوآوران تحت داس", ui::Fields(1, {voucherFolder})),
                            ui::Group("حسابداری پارسیان", ui::Fields(1, {instance, user, password, test}))}},
            }),
            ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
        });
    }

private:
    CheckField& addSwitch(const QString& key, const QString& label)
    {
        return *switches.emplace_back(&add<CheckField>(key, label));
    }

    void opened() override
    {
        for (CheckField* box : switches)
            box->setValue(settings::text(box->name()) == "1");
        for (TextField* field : {&voucherFolder, &instance, &user})
            field->setValue(settings::text(field->name()));
        password.setValue(accounting::storedLogin().password);
    }

    void browse()
    {
        if (const QString chosen = ui::chooseFolder(caption(), programPath("SoftwareKey")); !chosen.isEmpty())
            voucherFolder.setValue(chosen);
    }

    void save()
    {
        const auto saved = operation([this] {
            for (const CheckField* box : switches)
                settings::set(box->name(), box->isChecked());
            settings::set(voucherFolder.name(), voucherFolder.text());
        });
        if (saved)
            inform("اطلاعات ذخیره شد");
    }

    void connectAndStore()
    {
        const accounting::Login login{instance.text(), user.text(), password.text()};
        {
            const TPleasewaitForm wait;
            accounting::connect(login);
        }
        accounting::store(login);
        inform("اتصال با موفقیت برقرار شد و تنظیمات اتصال ذخیره گشت");
    }

    Tabs tabs{this};
    std::vector<CheckField*> switches;
    TextField voucherFolder{this, "Noavaran2Folder", "مسیر فایل های json :"};
    TextField instance{this, "Parsian_InstanceName", "instanceName:"};
    TextField user{this, "Parsian_UserName", "UserName:"};
    PasswordField password{this, "Parsian_Password", "Password:"};
};

const Screen<TSettingForm> registered("SettingForm", Line::Frame, Opens::AsDialog);

} // namespace
