#include "basewright/MainForm.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/Version.h"
#include "courida/MainForm.h"
#include "demo/Demo.h"
#include "renovo/MainForm.h"
#include "shots/Shots.h"
#include "support/HttpServer.h"
#include "support/ui/Explorer.h"
#include "support/ui/UiTest.h"
#include "tablemend/Form1.h"

namespace {

void writeSampleScripts(const QString& file)
{
    db::UpdateScripts scripts = db::readScripts();
    const qint64 next = scripts.back().DBVer + 1;
    scripts.push_back(
        {next, next, "1.2.0.0", "1405/09/12", "ALTER TABLE Person ADD COLUMN Nickname TEXT;", "نام مستعار"});
    scripts.push_back({next + 1, next + 1, "1.3.0.0", "1405/10/01",
                       "CREATE INDEX PersonByNickname ON Person (Nickname);\nGO\n-- only: PostgreSQL\nANALYZE Person;",
                       "جستجوی سریعتر"});
    db::writeScripts(file, scripts);
}

class CompanionShot : public UiTest {
public:
    using Scene = void (CompanionShot::*)();

    CompanionShot(QString name, Scene scene) : name(std::move(name)), scene(scene) {}

    void showCourida()
    {
        user.open<courida::TMainForm>({.beforeRun = std::chrono::hours(1)});
        save();
    }

    void showRenovo()
    {
        HttpServer service;
        service.play({R"([{"update_vesion": "1.2.0.0", "update_date": "1405/10/01", "update_note": "جستجوی سریعتر",
                           "file_name": "Benevia-1.2.0.0.zip", "file_size": "18420", "master_name": "Benevia"}])"});
        ini::write({{ini::Online, "True"}, {ini::UpdateServiceAddress, service.address()}});
        makeFolder(filesFolder());
        user.open<renovo::TMainForm>();
        user.trigger("updateButton");
        saveEachTab();
    }

    /// A later release has updated the database from another computer, and the service has nothing newer.
    void showRenovoOnANewerDatabase()
    {
        HttpServer service;
        service.play({"[]"});
        ini::write({{ini::Online, "True"}, {ini::UpdateServiceAddress, service.address()}});
        writeFile(programPath("Benevia"), versionMark(TLib::getVersion()));
        db::execute(Sql("UPDATE Setting SET SettingValue = ? WHERE SettingName = 'DBVersion'",
                        QString::number(db::schemaVersion() + 1)));
        user.open<renovo::TMainForm>();
        user.trigger("updateButton");
        save();
    }

    void showBasewright()
    {
        demo::fill();
        writeSampleScripts(programPath("Update/DB.sqlite"));
        writeFile(programPath("Benevia"), versionMark(TLib::getVersion()));
        ini::write(ini::DataTabPassword, "sample");
        Form& window = user.open<basewright::TMainForm>();
        save("start");
        user.trigger("SQLServerConnectBtn");
        user.trigger("DBConnectBtn");
        window.fields().find("SQLMemo")->setValue("UPDATE Person SET Job = '' WHERE Job IS NULL\nGO");

        user.onDialog("AInputBoxForm", [this] {
            user.type("sample");
            user.press("Enter");
        });
        user.turnTo(basewright::TMainForm::ShowData);
        user.type("Query", "Select * From Person");
        user.trigger("ShowDataBtn");
        user.trigger("NextRow");
        user.trigger("EditRow");
        save("editing");
        user.trigger("CancelRow");
        saveEachTab();
    }

    /// Release 1.0's list under the programs of this release, on a database that it left.
    void showBasewrightWithAnOlderList()
    {
        demo::fill();
        db::UpdateScripts first = db::readScripts();
        first.resize(1);
        db::writeScripts(programPath("Update/DB.sqlite"), first);
        db::execute("UPDATE Setting SET SettingValue = '1' WHERE SettingName = 'DBVersion'");
        writeFile(programPath("Benevia"), versionMark(TLib::getVersion()));
        user.open<basewright::TMainForm>();
        user.trigger("SQLServerConnectBtn");
        user.trigger("DBConnectBtn");
        user.turnTo(basewright::TMainForm::DBUpdate);
        save();
    }

    void showTablemend()
    {
        writeSampleScripts(programPath("DB.sqlite"));
        user.open<tablemend::TForm1>();
        save("1");
        user.trigger("aEdit");
        save("2");
    }

private:
    void TestBody() override { (this->*scene)(); }

    void save(const QString& suffix = {})
    {
        EXPECT_EQ(misfitOf(user.form()), "");
        savePicture(user.form().grab().toImage(), name, suffix);
    }

    void saveEachTab()
    {
        Explorer(user).forEachTab(user.form(), [this](const QString& place) { save(place); });
    }

    const QString name;
    const Scene scene;
};

} // namespace

void registerCompanionShots(const QRegularExpression& wanted)
{
    const auto add = [&](const QString& name, CompanionShot::Scene scene) {
        if (wanted.match("companions_" + name).hasMatch())
            testing::RegisterTest("CompanionShot", qPrintable(name), nullptr, nullptr, __FILE__, __LINE__,
                                  [=] { return new CompanionShot(name, scene); });
    };
    add("Courida", &CompanionShot::showCourida);
    add("Renovo", &CompanionShot::showRenovo);
    add("RenovoNewerDatabase", &CompanionShot::showRenovoOnANewerDatabase);
    add("Basewright", &CompanionShot::showBasewright);
    add("BasewrightOlderList", &CompanionShot::showBasewrightWithAnOlderList);
    add("Tablemend", &CompanionShot::showTablemend);
}
