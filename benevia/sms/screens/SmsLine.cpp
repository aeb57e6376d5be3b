#include "core/Prompts.h"
#include "sms/screens/SMSSecurity.h"
#include "sms/screens/SmsColumns.h"
#include "sms/screens/SmsLineEdit.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

Value shownAccount(const db::Row& line)
{
    return usesToken(line.text("SMSSamanehId")) ? "********" : line["SMSUser"];
}

/// The lines, and who may use them.
class TSMSLineForm : public Form {
public:
    TSMSLineForm() : Form("تنظیمات خطوط ")
    {
        const ui::Item lineList = listOf(
            lines, "Line", "خطوط", [] { TLib::ShowDialog<TSMSLineEditForm>(); },
            [](const db::Row& row) {
                TLib::ShowDialog<TSMSLineEditForm>({false, row.number("SMSLine")});
            },
            [](const db::Row& row) { return deleteSmsLine(row.number("SMSLine")); });
        const ui::Item permissionList = listOf(
            permissions, "Security", "دسترسی کاربران", [] { TLib::ShowDialog<TSMSSecurityForm>(); },
            [](const db::Row& row) {
                TLib::ShowDialog<TSMSSecurityForm>({false, row.number("SMSLine"), row.number("UserId")});
            },
            [](const db::Row& row) {
                return deleteSmsPermission({row.number("UserId"), row.number("SMSLine")});
            });
        lines.onRowsChange([this] { permissions.reload(); });

        setContent(ui::Column{
            ui::Grow(ui::Row{
                ui::Grow(ui::Group("اول : تعریف خطوط ارسال پیامک ", lineList), 2),
                ui::Grow(ui::Group("دوم :  تنظیم دسترسی کاربران به خطوط ارسال پیامک", permissionList), 3),
            }),
            ui::Buttons{returnAction()},
        });
    }

private:
    void opened() override
    {
        permissions.load("SELECT UserId || '/' || SMSLine AS Pair, UserId, SMSLine, AllowSend, Name, Family "
                         "FROM SMSSecurity JOIN Users USING (UserId) ORDER BY SMSLine, UserId");
        lines.load("SELECT SMSLine, SMSUser, SMSSamanehId, SMSActive FROM SMSLine ORDER BY SMSLine");
    }

    /// A grid below its three commands, whose names end in `subject` and which the permission editor lists under
    /// `group`.
    ui::Item listOf(Grid& grid, const QString& subject, const QString& group, const ui::Handler& add,
                    const std::function<void(const db::Row&)>& edit,
                    const std::function<Outcome(const db::Row&)>& remove)
    {
        const auto command = [&](const QString& verb, const QString& caption) {
            return ActionSpec{.name = verb + subject, .caption = caption, .group = group};
        };
        Action& adding = action(command("aNew", "جدید"), [&grid, add] {
            add();
            grid.reload();
        });
        Action& editing = rowAction(*this, grid, command("aEdit", "ویرایش"), edit);
        Action& deleting = rowAction(*this, grid, command("aDelete", "حذف"), [remove](const db::Row& row) {
            if (remove(row))
                inform("اطلاعات با موفقیت حذف شد");
        });
        grid.onInsert(adding).onEnter(editing);
        return ui::Column{ui::Toolbar{adding, editing, deleting}, ui::Grow(grid)};
    }

    Grid lines{this,
               {.columns = {col::number("SMSLine", "خط پیامک"), col::text("SMSUser", "نام کاربری").from(shownAccount),
                            switchColumn("SMSActive")},
                .colours = colouredBySwitch("SMSActive"),
                .name = "Lines"}};
    Grid permissions{
        this,
        {.columns = {col::joined("UserFullName", "کاربر", {"Name", "Family"}), col::number("SMSLine", "خط پیامک"),
                     col::flag("AllowSend", "مجوز", "تایید درخواست و ارسال مستقیم پیامک", "درخواست ارسال پیامک")},
         .key = "Pair",
         .name = "Permissions"}};
};

const Screen<TSMSLineForm> registered("SMSLineForm", Line::Sms, Opens::AsPage);

} // namespace
