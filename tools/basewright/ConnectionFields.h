#pragma once

#include "db/admin/Location.h"
#include "ui/Form.h"

namespace basewright {

/// The name of the main program among the files of the program folder; empty when it is not there.
QString FindProgramName();

/// The fields of the page "Connect", each named after its key in Setting.ini.
class ConnectionFields {
public:
    explicit ConnectionFields(Form& form);

    ui::Item serverGroup(Action& connect);
    ui::Item databaseGroup(const ui::Items& buttons);
    ui::Item foldersGroup();

    void load();
    void loadDefaults();
    void saveServer() const;
    void saveDatabase() const;
    db::Location location() const;
    /// The engine chosen, as the texts name it: SQLite or PostgreSQL.
    QString engineName() const { return engine.text(); }
    void onEngineChange(const ui::Handler& handler) { engine.onChange(handler); }

    void enableServer(bool enabled);
    void enableDatabase(bool enabled);
    void enableFolders(bool enabled);

private:
    void DBNameEditChange();
    void DirectPathComboChange();

    ComboField& engine;
    TextField& host;
    TextField& user;
    PasswordField& password;
    TextField& name;
    TextField& dataFile;
    TextField& logFile;
    TextField& folder;
    TextField& serverName;
    TextField& serverAddress;
    TextField& documents;
    TextField& pictures;
    ComboField& direct;
    ComboField& network;
};

} // namespace basewright
