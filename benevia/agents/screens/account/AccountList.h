#pragma once

#include "agents/screens/account/AgentPage.h"
#include "report/Report.h"
#include "ui/grid/Grid.h"

/// One choice of what a search box looks in.
struct SearchedColumn {
    enum Match { Number, Whole, Part };

    QString text;
    QString column;
    Match match = Number;
    bool isDefault = false; ///< Where that is not the first.
};

struct AccountListSpec {
    GridSpec grid;
    std::function<db::Table(const AgentAccount&)> read;
    /// A search among the rows that were read. Its fields are the grid's name with "SearchCombo" and "SearchEdit".
    std::vector<SearchedColumn> search = {};
    bool readsWithoutAgent = false;
};

/// A list on an agent's page. It is empty until an agent is chosen, and keeps its sort, its search and its current row
/// whenever it is read again.
class AccountList {
public:
    using Paper = std::function<report::Report(const db::Table& shown)>;

    AccountList(AgentPage& page, AccountListSpec spec);
    Q_DISABLE_COPY_MOVE(AccountList)

    void load();

    /// An action that is enabled while there is a current row.
    Action& rowAction(const ActionSpec& action, std::function<void(const db::Row&)> work);
    /// An action that previews the rows as they are shown.
    Action& printAction(ActionSpec action, Paper paper);
    /// The criteria and the search, the tools, and the grid.
    ui::Item item(const ui::Items& tools = {}, ui::Items criteria = {});

    Grid grid;

protected:
    AgentPage& page;

private:
    void addSearch();
    db::Table found() const;

    AccountListSpec spec;
    db::Table loaded;
    ComboField* searchIn = nullptr;
    TextField* searchText = nullptr;
};

/// The agent's rows of `MamorAcc`.
class LedgerPanel : public AccountList {
public:
    /// `view` opens the current row in that form, as Enter does.
    LedgerPanel(AgentPage& page, AccountListSpec spec, ActionSpec view, const QString& viewer = "MamorAccViewForm");

    Action& view;
};

/// The rows with their places as `Radif`.
db::Table numbered(const db::Table& rows);
GridColumn rowNumberColumn();
