#pragma once

#include "basewright/ConnectPage.h"
#include "basewright/DataPage.h"
#include "basewright/ScriptsPage.h"
#include "ui/Tabs.h"

namespace basewright {

/// The administrator's database tool. The pages that work on the database appear once it is open.
class TMainForm : public Form {
public:
    enum Page { Connect, Tools, DBUpdate, RunSqlQuery, ShowData, About };

    TMainForm();

private:
    void opened() override;
    void showPages(bool connected);

    Tabs* pages;
    ConnectPage connection;
    ScriptsPage scripts;
    DataPage browser;
};

} // namespace basewright
