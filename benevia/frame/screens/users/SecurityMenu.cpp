#include "frame/screens/Emblem.h"
#include "ui/Screens.h"

namespace {

/// The way to the users, their groups and their permissions.
class TSecurityMenuForm : public Form {
public:
    TSecurityMenuForm() : Form("امور کاربران")
    {
        const auto leadTo = [this](const char* page, const ActionSpec& spec) -> Action& {
            return action(spec, [page] { TLib::Show(page); });
        };
        setContent(
            offerCard(
                emblem(caption(), "system-users"),
                {
                    {leadTo("UserForm", {.name = "aUserList", .caption = "کاربران برنامه", .icon = "im-user"}),
                     "تعریف کاربران، نام کاربری و کلمه عبور آنها"},
                    {leadTo("GroupUserForm", {.name = "aUserGroupList", .caption = "گروههای کاربری", .icon = "group"}),
                     "هر کاربر عضو یک گروه است و دسترسی آن را دارد"},
                    {leadTo("PermissionForm", {.name = "aUserPermission", .caption = "دسترسی کاربران", .icon = "lock"}),
                     "منوها، فرم ها و کلیدهایی که برای هر گروه باز است"},
                },
                returnAction()),
            false);
    }
};

const Screen<TSecurityMenuForm> registered("SecurityMenuForm", Line::Frame, Opens::AsPage);

} // namespace
