#include "core/Paths.h"
#include "core/Prompts.h"
#include "db/ProgramSettings.h"
#include "frame/records/Accounting.h"
#include "ui/Catalogue.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Overlays.h"
#include "ui/Tabs.h"
#include "ui/patterns/SettingRows.h"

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
        for (CheckField* box : donorSwitches)
            required.push_back(*box);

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
    std::vector<CheckField*> addDonorSwitches()
    {
        std::vector<CheckField*> added;
        for (const auto& [key, label] : donorFields)
            added.push_back(&add<CheckField>(key, label));
        return added;
    }

    std::vector<Field*> savedFields()
    {
        std::vector<Field*> saved(donorSwitches.begin(), donorSwitches.end());
        saved.insert(saved.end(), {&noBackup, &voucherFolder});
        return saved;
    }

    void opened() override
    {
        options.load();
        for (TextField* field : {&instance, &user})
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
        if (operation([this] { options.save(); })) {
            options.load();
            inform("اطلاعات ذخیره شد");
        }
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
    std::vector<CheckField*> donorSwitches = addDonorSwitches();
    CheckField noBackup{this, "ShowGetBackupDialog", "عدم نمایش گرفتن بکاپ هنگام بستن نرم افزار"};
    TextField voucherFolder{this, "Noavaran2Folder", "مسیر فایل های json :"};
    TextField instance{this, "Parsian_InstanceName", "instanceName:"};
    TextField user{this, "Parsian_UserName", "UserName:"};
    PasswordField password{this, "Parsian_Password", "Password:"};
    /// What "ذخیره" saves; the login is stored once it has connected.
    SettingRows options{settings::table("All"), FieldSet(savedFields())};
};

const Screen<TSettingForm> registered("SettingForm", Line::Frame, Opens::AsDialog);

} // namespace
