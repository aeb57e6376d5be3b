#include "db/Permissions.h"
#include "frame/records/PermissionTree.h"
#include "ui/Catalogue.h"
#include "ui/Form.h"
#include "ui/Overlays.h"
#include "ui/Security.h"
#include "ui/Theme.h"
#include "ui/grid/Grid.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

using permissions::Node;

QIcon pictureOf(const Node& node)
{
    const bool isForm = node.kind == Node::Kind::Form;
    if (!node.settable)
        return theme::icon(isForm ? "document-open-folder" : "application-menu", theme::muted);
    if (node.allowed)
        return theme::icon(isForm ? "window" : "dialog-ok-apply", theme::green);
    return theme::icon(isForm ? "object-locked" : "dialog-cancel", theme::red);
}

/// Reuses the items that are there, so that what is unfolded and what is current stay as they are.
void showIn(QTreeWidgetItem* item, const Node& node)
{
    item->setText(0, node.caption);
    item->setIcon(0, pictureOf(node));
    item->setText(1, !node.settable ? "" : node.allowed ? "مجاز" : "غیرمجاز");
    item->setForeground(1, node.allowed ? theme::green : theme::red);
    for (int index = 0; const Node& child : node.children) {
        showIn(index < item->childCount() ? item->child(index) : new QTreeWidgetItem(item), child);
        ++index;
    }
    while (item->childCount() > std::ssize(node.children))
        delete item->child(item->childCount() - 1);
}

/// The tree of forms and actions for one group at a time.
class TPermissionForm : public Form {
public:
    TPermissionForm() : Form("تنظيم دسترسي كاربران")
    {
        setReturnPage("SecurityMenuForm");
        tree.setObjectName("PermissionTree");
        tree.setHeaderLabels({"فرم، منو یا کلید", "دسترسی"});
        tree.setColumnWidth(0, 520);
        tree.setAlternatingRowColors(true);
        tree.setUniformRowHeights(true);

        auto& change = action({.name = "aToggle", .caption = "تغییر دسترسی", .keys = "Enter; Space", .icon = "lock"},
                              [this] { toggle(); });
        change.setScope(&tree);
        groups.onCurrentChange([this] { showGroup(); });

        setContent(ui::Column{
            ui::Text("نمایش دسترسی گروه کاربری انتخابی بر فرم ها ، منوها و کلیدهای نرم افزار", ui::TextRole::Heading),
            ui::Row{ui::Grow(tree), ui::Width(300, groups)},
            ui::Buttons{
                ui::Text(
                    "برای تغییر در  دسترسی گروه کاربری انتخابی به فرم ، منو  و یا کلید انتخابی  فقط کافی است بر روی آن کلید Enter را بزنید !",
                    ui::TextRole::Caption),
                ui::Stretch(), change, returnAction()},
        });
    }

private:
    void opened() override
    {
        {
            const TPleasewaitForm wait;
            updatePermissionCatalogue();
        }
        groups.load(Sql("SELECT * FROM GroupUser ORDER BY GroupUserId"));
        groups.locate(permissions::administrators);
        top->setExpanded(true);
        tree.setCurrentItem(top);
    }

    void showGroup()
    {
        GroupNo = groups.currentKey();
        root = permissions::treeOf(GroupNo);
        showIn(top, root);
    }

    const Node& nodeOf(QTreeWidgetItem* item) const
    {
        QTreeWidgetItem* parent = item ? item->parent() : nullptr;
        return parent ? nodeOf(parent).children.at(parent->indexOfChild(item)) : root;
    }

    void toggle()
    {
        if (permissions::toggle(nodeOf(tree.currentItem()), GroupNo))
            showGroup();
    }

    Id GroupNo = permissions::administrators;
    Node root;
    Grid groups{this, {.columns = {col::text("GroupName", "گروه كاربري")}, .key = "GroupUserId"}};
    QTreeWidget tree{this};
    QTreeWidgetItem* top = new QTreeWidgetItem(&tree);
};

const Screen<TPermissionForm> registered("PermissionForm", Line::Frame, Opens::AsPage);

} // namespace
