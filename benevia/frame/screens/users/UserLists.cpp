#include "core/Prompts.h"
#include "db/Permissions.h"
#include "frame/records/Users.h"
#include "frame/screens/users/GroupUserEdit.h"
#include "frame/screens/users/UserEdit.h"
#include "ui/Screens.h"
#include "ui/grid/Grid.h"

#include <QLabel>

namespace {

/// What the list of users and the list of groups share.
class SecurityList : public Form {
protected:
    SecurityList(const QString& caption, GridColumns columns) : Form(caption), grid(this, {std::move(columns)})
    {
        setReturnPage("SecurityMenuForm");
    }

    void layOut(const ui::Items& filters)
    {
        auto& create = action({"aNew", "جدید", "Ctrl+N"}, [this] { openEditor(0); });
        auto& change = action({"aEdit", "ویرایش", "Ctrl+E"}, [this] { openEditor(grid.currentKey()); });
        auto& erase = action({"aDelete", "حذف", "Ctrl+Delete"}, [this] {
            if (confirm("از حذف اطلاعات مطمئن هستيد ؟"))
                remove(grid.currentKey());
            grid.reload();
        });
        grid.onInsert(create).onEnter(grid.needsRow(change)).onDelete(grid.needsRow(erase));

        ui::Items tools{create, change, erase, ui::Stretch()};
        tools.insert(tools.end(), filters.begin(), filters.end());
        setContent(ui::Column{
            ui::Toolbar(tools),
            grid,
            ui::Buttons{grid.newCountLabel("تعداد کاربران : "), ui::Stretch(), returnAction()},
        });
        setFirstFocus(&grid);
    }

    /// Answers the key of the row that was saved.
    virtual std::optional<Id> edit(Id key) = 0;
    virtual void remove(Id key) = 0;

    Grid grid;

private:
    void openEditor(Id key)
    {
        const std::optional<Id> saved = edit(key);
        grid.reload();
        if (saved)
            grid.locate(*saved);
    }
};

class TUserForm : public SecurityList {
public:
    TUserForm()
        : SecurityList("لیست کاربران",
                       {col::number("UserId", "شماره"), col::text("Name", "نام"), col::text("Family", "نام خانوادگی"),
                        col::text("GroupName", "گروه کاربری"), col::text("UserName", "نام کاربری")})
    {
        group.onChange([this] { opened(); });
        layOut({group});
    }

private:
    void opened() override { grid.load(users::listOf(group.id())); }
    std::optional<Id> edit(Id key) override { return TLib::ShowDialog<TUserEditForm>({key, group.id()}); }
    void remove(Id key) override
    {
        operation([&] { users::remove(key); });
    }

    ComboField group{this, "GroupCombo", "گروه کاربری :", permissions::userGroups(), {.width = 26}};
};

class TGroupUserForm : public SecurityList {
public:
    TGroupUserForm()
        : SecurityList("لیست گروه هاي كاربري",
                       {col::number("GroupUserId", "شماره"), col::text("GroupName", "گروه کاربری"),
                        col::text("Comment", "شرح مسئولیت")})
    {
        layOut({});
    }

private:
    void opened() override { grid.load(Sql("SELECT * FROM GroupUser WHERE GroupUserId > 0 ORDER BY GroupUserId")); }
    std::optional<Id> edit(Id key) override { return TLib::ShowDialog<TGroupUserEditForm>({key}); }

    void remove(Id key) override
    {
        operation([&] { users::removeGroup(key); }, "کاربران این گروه کاربری ");
    }
};

const Screen<TUserForm> userList("UserForm", Line::Frame, Opens::AsPage);
const Screen<TGroupUserForm> groupList("GroupUserForm", Line::Frame, Opens::AsPage);

} // namespace
