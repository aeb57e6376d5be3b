#include "basewright/DataPage.h"

#include "core/Passwords.h"
#include "core/SettingIni.h"
#include "core/VRVar.h"
#include "db/admin/Catalog.h"
#include "shared/ToolWindow.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

#include <QTreeWidget>

namespace basewright {

void protectDataPassword()
{
    if (const QString stored = ini::stored(ini::DataTabPassword); !stored.isEmpty() && !isPasswordDigest(stored))
        ini::write(ini::DataTabPassword, passwordDigest(stored));
}

DataPage::DataPage(Form& form) : form(form), tree(new QTreeWidget), query(form.add<TextField>("Query", "")), rows(form)
{
    tool::writeLeftToRight(query);
    tree->setObjectName("Tables");
    tree->setHeaderHidden(true);
    tree->setLayoutDirection(Qt::LeftToRight);
    const auto show = [this](QTreeWidgetItem* node) { ui::guarded([&] { TreeView1Click(*node); }); };
    QObject::connect(tree, &QTreeWidget::itemClicked, show);
    QObject::connect(tree, &QTreeWidget::itemActivated, show);
}

ui::Item DataPage::layout()
{
    Action& show = form.action({"ShowDataBtn", "Show Data", "Enter", "view-list-details", Tone::Main},
                               [this] { ShowDataBtnClick(); });
    show.setScope(query.editor()).enabledWhen([this] { return unlocked && !rows.isEditing(); });

    using namespace ui;
    page = Row{Grow(Column{Row{query, show}, rows.layout()}), Width(230, tree)}.widget();
    page->setEnabled(false);
    return Grow(page);
}

void DataPage::unlock()
{
    if (unlocked)
        return;
    const auto typed =
        TLib::ShowDialog<TAInputBoxForm>({.ACaption = "SecureTab", .APrompt = "Password:", .masked = true});
    const QString stored = ini::stored(ini::DataTabPassword);
    unlocked = typed && !stored.isEmpty() && passwordMatches(*typed, stored);
    page->setEnabled(unlocked);
}

void DataPage::FillTablesTree()
{
    tree->clear();
    auto* root = new QTreeWidgetItem(tree, {DBName});
    for (const QString& table : db::tableNames(db::connection()))
        new QTreeWidgetItem(root, {table});
    root->setExpanded(true);
}

void DataPage::clear()
{
    tree->clear();
    rows.close();
}

void DataPage::TreeView1Click(const QTreeWidgetItem& node)
{
    if (!node.parent() || rows.isEditing())
        return;
    query.setValue("Select * From " + db::quotedName(node.text(0)) + " Order By 1 Limit 200");
    ShowDataBtnClick();
}

void DataPage::ShowDataBtnClick()
{
    if (!query.isEmpty())
        tool::attempt("", [this] { rows.open(query.text()); });
}

} // namespace basewright
