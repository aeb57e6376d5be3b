#pragma once

#include "basewright/DataGrid.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace basewright {

/// Replaces a `DataTabPassword` that was typed into Setting.ini by its digest.
void protectDataPassword();

/// The page "show Data": any table or query, behind a password of its own.
class DataPage {
public:
    explicit DataPage(Form& form);

    ui::Item layout();
    /// Asks for the password, until it has been given once.
    void unlock();
    void FillTablesTree();
    void clear();

private:
    void TreeView1Click(const QTreeWidgetItem& node);
    void ShowDataBtnClick();

    Form& form;
    QTreeWidget* tree;
    TextField& query;
    DataGrid rows;
    QWidget* page = nullptr;
    bool unlocked = false;
};

} // namespace basewright
