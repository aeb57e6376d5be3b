// Settings, an SMS line and a permission saved from a form that was opened before another computer changed them.

#include "core/Secrets.h"
#include "sms/screens/SMSSecurity.h"
#include "sms/screens/SmsLineEdit.h"
#include "support/ui/UiTest.h"

namespace {

constexpr Id line = 30001234567;
constexpr Id otherLine = 30001234568;

/// What the clerk does on the form.
using Step = std::function<void(UiDriver&)>;

Step typing(const QString& field, const QString& text)
{
    return [=](UiDriver& user) { user.type(field, text); };
}

Step ticking(const QString& field, bool ticked)
{
    return [=](UiDriver& user) { user.tick(field, ticked); };
}

Step choosing(const QString& field, const Value& value)
{
    return [=](UiDriver& user) { user.choose(field, value); };
}

/// What another computer does, before the form is opened or while it is open.
using Storing = std::function<void()>;

Storing setting(const QString& table, const QString& name, const QString& value)
{
    return [=] { db::execute(Sql("UPDATE ? SET SettingValue = ? WHERE SettingName = ?", Sql(table), value, name)); };
}

Storing setting(const QString& name, const QString& value)
{
    return setting("Setting", name, value);
}

const Storing newPassword = [] {
    db::execute(Sql("UPDATE SMSLine SET SMSPass = ? WHERE SMSLine = ?", encryptSecret("theirs"), line));
};

/// What the settings, the line or the permission hold, "|" between the values.
using Stored = std::function<QString()>;

Stored storedSettings(const QString& table, const QStringList& names)
{
    return [=] {
        QStringList values;
        for (const QString& name : names)
            values << db::find(table, "SettingName", name).text("SettingValue");
        return values.join('|');
    };
}

Stored storedSettings(const QStringList& names)
{
    return storedSettings("Setting", names);
}

const Stored lineStored = [] {
    const db::Row stored = db::find("SMSLine", "SMSLine", line);
    return decryptSecret(stored.text("SMSPass")) + "|" + stored.text("SMSActive");
};

const Stored permissionStored = [] { return rows("SELECT SMSLine, AllowSend FROM SMSSecurity WHERE UserId = 1")[0]; };

struct Case {
    const char* name;
    const char* form;
    std::any input;
    Storing meanwhile;
    Step edit;
    QString field; ///< That the clerk changes.
    /// Empty when the save goes through.
    QString refusedField;
    Stored stored;
    QString expected;
    Storing before = [] {};
};

void PrintTo(const Case& given, std::ostream* out)
{
    *out << given.name;
}

class OlderSettings : public UiTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        db::execute("INSERT INTO Users (UserId, UserName, Name, Family) VALUES (1, 'admin', 'مدير', 'سيستم')");
        for (const Id number : {line, otherLine})
            ASSERT_TRUE(saveSmsLine({number, "charity", "ours", "1000", "SMSMelli", false}));
        ASSERT_TRUE(saveSmsPermission({1, line, false}));
    }
};

TEST_P(OlderSettings, UndoNothingThatAnotherComputerStoredMeanwhile)
{
    const Case& given = GetParam();
    given.before();
    user.open(given.form, given.input);
    inProcesses(1, [&](int) { given.meanwhile(); });
    const QString before = given.stored();
    given.edit(user);
    const QString typed = user.text(given.field);
    user.trigger("aSave");

    if (!given.refusedField.isEmpty()) {
        EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«" + given.refusedField + "»")));
        EXPECT_EQ(user.text(given.field), typed);
        EXPECT_EQ(given.stored(), before);
    }
    EXPECT_EQ(given.stored(), given.expected);
}

const TSMSLineEditForm::Input ourLine{false, line};

const Case cases[] = {
    // A box of an older program's "True" shows unticked here, and compares so.
    {"SettingsKeepTheRequiredJob",
     "SettingForm",
     {},
     setting("DonorJobRequire", "1"),
     ticking("DonorSexRequire", true),
     "DonorSexRequire",
     "",
     storedSettings({"DonorSexRequire", "DonorJobRequire"}),
     "1|1",
     setting("DonorSexRequire", "True")},
    {"SettingsRefuseTheFolder",
     "SettingForm",
     {},
     setting("Noavaran2Folder", "D:/theirs"),
     typing("Noavaran2Folder", "D:/ours"),
     "Noavaran2Folder",
     "مسیر فایل های json",
     storedSettings({"Noavaran2Folder"}),
     "D:/theirs"},
    // Here a "True" reads as ticked, as the ceremonies read it.
    {"WreathSettingsKeepTheFee",
     "OrderSettingForm",
     {},
     setting("POrderAutoSendForHaftehPrice", "900000"),
     ticking("POrderAutoSendForHafteh", false),
     "POrderAutoSendForHafteh",
     "",
     storedSettings({"POrderAutoSendForHafteh", "POrderAutoSendForHaftehPrice"}),
     "0|900000",
     setting("POrderAutoSendForHafteh", "True")},
    {"WreathSettingsRefuseTheFee",
     "OrderSettingForm",
     {},
     setting("POrderAutoSendForHaftehPrice", "900000"),
     typing("POrderAutoSendForHaftehPrice", "1250000"),
     "POrderAutoSendForHaftehPrice",
     "هزینه ارسال تاج گل برای مراسم هفتم",
     storedSettings({"POrderAutoSendForHaftehPrice"}),
     "900000"},
    {"SacrificeSettingsKeepTheUrgentFee",
     "ZOrderSettingForm",
     {},
     setting("ZebhForyPrice", "150000"),
     typing("ZebhInPlacePriceEdit", "400000"),
     "ZebhInPlacePriceEdit",
     "",
     storedSettings({"ZebhInPlacePrice", "ZebhForyPrice"}),
     "400000|150000"},
    {"SacrificeSettingsRefuseTheOnSiteFee",
     "ZOrderSettingForm",
     {},
     setting("ZebhInPlacePrice", "300000"),
     typing("ZebhInPlacePriceEdit", "400000"),
     "ZebhInPlacePriceEdit",
     "هزینه ذبح در محل",
     storedSettings({"ZebhInPlacePrice"}),
     "300000"},
    {"SmsSettingsKeepThePortal",
     "SMSSettingForm",
     {},
     setting("SMSSetting", "HamyarUrl", "https://theirs"),
     typing("SMSEmza", "موسسه"),
     "SMSEmza",
     "",
     storedSettings("SMSSetting", {"SMSEmza", "HamyarUrl"}),
     "موسسه|https://theirs"},
    {"SmsSettingsRefuseTheSignature",
     "SMSSettingForm",
     {},
     setting("SMSSetting", "SMSEmza", "theirs"),
     typing("SMSEmza", "ours"),
     "SMSEmza",
     "متن امضای پیامک",
     storedSettings("SMSSetting", {"SMSEmza"}),
     "theirs"},
    {"LineKeepsThePassword", "SMSLineEditForm", ourLine, newPassword, choosing("SMSActive", true), "SMSActive", "",
     lineStored, "theirs|1"},
    {"LineRefusesThePassword", "SMSLineEditForm", ourLine, newPassword, typing("SMSPass", "mine"), "SMSPass",
     "کلمه عبور", lineStored, "theirs|0"},
    {"PermissionKeepsItsRightOnItsNewLine", "SMSSecurityForm", TSMSSecurityForm::Input{false, line, 1},
     [] { db::execute("UPDATE SMSSecurity SET AllowSend = 1"); }, choosing("SMSLine", otherLine), "SMSLine", "",
     permissionStored, QString::number(otherLine) + "|1"},
};

INSTANTIATE_TEST_SUITE_P(Editors, OlderSettings, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
