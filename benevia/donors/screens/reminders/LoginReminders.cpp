#include "core/VRVar.h"
#include "donors/records/Donors.h"
#include "donors/records/Reminders.h"
#include "frame/screens/users/Login.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

namespace {

QString textOf(const db::Row& reminder)
{
    return QStringList{"یادآوری",
                       "کد دهشمند : " + reminder.text("PersonId"),
                       "نام و نام خانوادگی : " + donors::fullName(reminder),
                       "شماره تماس : " + reminder.text("Mobile"),
                       "بخش : " + reminder.text("AccTypeName"),
                       "نوع : " + reminder.text("YadAvariTypeName"),
                       "توضیحات : " + reminder.text("Cmnt"),
                       "یادآوری مجدد نشان داده شود؟"}
        .join('\n');
}

/// Only an outright no ends a reminder: one that is merely closed comes again.
void showReminders()
{
    for (const db::Row& reminder : reminders::pendingFor(CurrentUserId)) {
        const auto again = TLib::ShowDialog<TLongMessageForm>({textOf(reminder), /*ask*/ true});
        if (again && !again->LongMessageAnswer)
            reminders::setPending(reminder.number("YadAvariId"), false);
    }
}

const AfterLogin atEachLogin(showReminders);

} // namespace
