#pragma once

#include "db/admin/UpdateScripts.h"
#include "ui/Form.h"
#include "ui/grid/Grid.h"

class QLabel;

namespace basewright {

/// The page "DB Update": the scripts of Update/DB.sqlite against the database's version.
class ScriptsPage {
public:
    explicit ScriptsPage(Form& form);

    ui::Item layout();
    void load();

private:
    void ReadVersions();
    void OpenUpdateTable();
    void AppVersionCheckClick();
    void DBVersionEditChange();
    void run(const db::UpdateScripts& scripts);
    void tellWhatRan(const std::vector<qint64>& applied);
    void noteAnOlderList(const db::UpdateScripts& all);

    Form& form;
    TextField& appVersion;
    NumberField& dbVersion;
    CheckField& onlyNeeded;
    CheckField& anyAppVersion;
    QLabel* listNote;
    Grid* list;
    db::UpdateScripts listed;
};

} // namespace basewright
