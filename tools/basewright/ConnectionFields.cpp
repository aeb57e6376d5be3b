#include "basewright/ConnectionFields.h"

#include "core/Paths.h"
#include "core/SettingIni.h"
#include "core/Version.h"
#include "shared/ToolWindow.h"

#include <QDir>
#include <QRegularExpression>

namespace basewright {
namespace {

template <class Kind = TextField>
Kind& textOf(Form& form, const ini::Key& key, const QString& caption)
{
    Kind& field = form.add<Kind>(key.name, caption);
    tool::writeLeftToRight(field);
    return field;
}

ComboField& choiceOf(Form& form, const ini::Key& key, const QString& caption, const Choices& choices)
{
    return form.add<ComboField>(key.name, caption, choices).setClearable(false);
}

QString flagText(const ini::Key& key)
{
    return ini::parseFlag(ini::read(key)).value_or(false) ? "True" : "False";
}

} // namespace

QString FindProgramName()
{
    static const QRegularExpression other("^(Basewright|Renovo|Courida|Tablemend|uninstall)|_old$");
    QString found;
    for (const QFileInfo& file : QDir(programFolder()).entryInfoList(QDir::Files | QDir::Executable, QDir::Name))
        if (!other.match(file.fileName()).hasMatch() && !TLib::iGetFileVersion(file.filePath()).isEmpty())
            found = file.fileName();
    return found;
}

ConnectionFields::ConnectionFields(Form& form)
    : engine(choiceOf(form, ini::Engine, "Engine", {{"SQLite", "SQLite"}, {"PostgreSQL", "PostgreSQL"}})),
      host(textOf(form, ini::DistanceName, "Distance Name")), user(textOf(form, ini::UserName, "SQL UserName")),
      password(textOf<PasswordField>(form, ini::Password, "SQL Password")), name(textOf(form, ini::DBName, "DB Name")),
      dataFile(textOf(form, ini::MDFName, "MDF Name")), logFile(textOf(form, ini::LDFName, "LDF Name")),
      folder(textOf(form, ini::DBFolder, "DB Folder")), serverName(textOf(form, ini::ServerName, "Server Name")),
      serverAddress(textOf(form, ini::ServerIP, "Server IP")),
      documents(textOf(form, ini::FilesPath, "Files Folder Path")),
      pictures(textOf(form, ini::PicFolderName, "Pic Folder Name")),
      direct(choiceOf(form, ini::DirectPath, "Files path Type", {{"False", "Relative"}, {"True", "Direct"}})),
      network(choiceOf(form, ini::NetworkPath, "Direct Path Type", {{"True", "Network"}, {"False", "Local"}}))
{
    name.onChange([this] { DBNameEditChange(); });
    direct.onChange([this] { DirectPathComboChange(); });
}

ui::Item ConnectionFields::serverGroup(Action& connect)
{
    return ui::Group("سرور", ui::Column{ui::Fields(1, {engine, host, user, password}), ui::Buttons{connect}});
}

ui::Item ConnectionFields::databaseGroup(const ui::Items& buttons)
{
    return ui::Group("پایگاه داده", ui::Column{ui::Fields(1, {name, dataFile, logFile, folder}), ui::Buttons(buttons)});
}

ui::Item ConnectionFields::foldersGroup()
{
    return ui::Group("پوشه فایل ها", ui::Fields(3, {serverName, documents, direct, serverAddress, pictures, network}));
}

void ConnectionFields::load()
{
    engine.setValue(ini::read(ini::Engine).compare("PostgreSQL", Qt::CaseInsensitive) == 0 ? "PostgreSQL" : "SQLite");
    host.setValue(ini::read(ini::DistanceName));
    user.setValue(ini::read(ini::UserName));
    name.setValue(ini::read(ini::DBName));
    dataFile.setValue(ini::read(ini::MDFName));
    logFile.setValue(ini::read(ini::LDFName));
    folder.setValue(ini::read(ini::DBFolder));
    serverName.setValue(ini::read(ini::ServerName));
    serverAddress.setValue(ini::read(ini::ServerIP));
    documents.setValue(ini::read(ini::FilesPath));
    pictures.setValue(ini::read(ini::PicFolderName));
    direct.setValue(flagText(ini::DirectPath));
    network.setValue(flagText(ini::NetworkPath));
    enableFolders(true);

    if (const QString program = ini::stored(ini::DBName).isEmpty() ? FindProgramName() : ""; !program.isEmpty()) {
        name.setValue(program);
        DBNameEditChange();
    }
    // Last, because it throws when the key file is lost, and this is the place to enter it again.
    password.setValue(ini::password());
}

void ConnectionFields::loadDefaults()
{
    folder.setValue(ini::defaultOf(ini::DBFolder));
    serverName.setValue(ini::defaultOf(ini::ServerName));
    serverAddress.setValue(ini::defaultOf(ini::ServerIP));
    documents.setValue(ini::defaultOf(ini::FilesPath));
    pictures.setValue(ini::defaultOf(ini::PicFolderName));
    direct.setValue("False");
    DirectPathComboChange();

    // The login that the server has accepted stays.
    if (!host.isEnabled())
        return;
    host.setValue(ini::defaultOf(ini::DistanceName));
    user.setValue("sa");
    password.setValue(ini::secret(ini::DefaultSqlPassword));
}

void ConnectionFields::saveServer() const
{
    ini::write({{ini::Engine, engine.text()},
                {ini::DistanceName, host.text()},
                {ini::UserName, user.text()},
                {ini::Password, ini::scrambled(password.text())},
                {ini::ServerName, serverName.text()},
                {ini::ServerIP, serverAddress.text()}});
}

void ConnectionFields::saveDatabase() const
{
    ini::write({{ini::DBName, name.text()},
                {ini::MDFName, dataFile.text()},
                {ini::LDFName, logFile.text()},
                {ini::DBFolder, folder.text()},
                {ini::FilesPath, documents.text()},
                {ini::PicFolderName, pictures.text()},
                {ini::NetworkPath, network.value().text()},
                {ini::DirectPath, direct.value().text()}});
}

db::Location ConnectionFields::location() const
{
    if (name.isEmpty() || dataFile.isEmpty() || folder.isEmpty())
        throw Refusal("نام پایگاه داده، نام فایل و پوشه آن را وارد کنید.");
    return {.engine = db::engineNamed(engine.text()),
            .login = {host.text().trimmed(), user.text().trimmed(), user.isEmpty() ? "" : password.text()},
            .name = name.text().trimmed(),
            .file = programPath(folder.text().trimmed() + '/' + dataFile.text().trimmed())};
}

void ConnectionFields::enableServer(bool enabled)
{
    FieldSet{&engine, &host, &user, &password}.setEnabled(enabled);
}

void ConnectionFields::enableDatabase(bool enabled)
{
    FieldSet{&name, &dataFile, &logFile, &folder, &serverName, &serverAddress}.setEnabled(enabled);
}

void ConnectionFields::enableFolders(bool enabled)
{
    FieldSet{&documents, &pictures, &direct}.setEnabled(enabled);
    network.setEnabled(enabled && direct.value() == "True");
}

void ConnectionFields::DBNameEditChange()
{
    if (name.isEmpty())
        return;
    dataFile.setValue(name.text() + "_Data.MDF");
    logFile.setValue(name.text() + "_Log.LDF");
}

void ConnectionFields::DirectPathComboChange()
{
    network.setValue("False");
    enableFolders(true);
}

} // namespace basewright
