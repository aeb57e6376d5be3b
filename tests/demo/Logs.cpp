#include "demo/Chapters.h"
#include "demo/Demo.h"
#include "demo/People.h"
#include "demo/Rows.h"

namespace demo {

void fillLogs()
{
    const db::Columns byAdmin = {{"BranchId", 1}, {"UserId", sampleUser}, {"Karbar", adminName}};
    insertRows("LogData", {"LogDataId", "TableName", "TableId", "Date", "FieldName", "OldValue", "NewValue"},
               {
                   {101, "Person", sampleDonor, daysAgo(60), "تلفن همراه", "09001000000", donor(sampleDonor).mobile},
                   {201, "Person", sampleDonor, daysAgo(20), "شغل", "فروشنده", "بازرگان"},
                   {301, "Eshterak", sampleSubscription, daysAgo(9), "ردیف خیابان", "3", "1"},
                   {401, "ZebhEshterak", sampleSacrificeSubscription, daysAgo(0), "تعداد", "2", "4"},
                   {501, "GholakPerson", samplePlacement, daysAgo(30), "ردیف خیابان", "2", "1"},
               },
               byAdmin);

    const QStringList today = daysAgo(0).split('/');
    insertRows("Log", {"LogId", "Time", "FormName", "ActionName", "TableIdName", "TableIdValue", "Work"},
               {
                   {101, "08:40:00", "درخواست قلک", "درخواست قلک", "درخواست قلک", sampleBoxRequest, "ثبت درخواست"},
                   {201, "09:15:00", "افزودن سفارش تاج گل", "سفارش تاج گل", "قبض تاج گل", sampleOrderReceipt,
                    "استند جدید ثبت شد"},
               },
               byAdmin +
                   db::Columns{{"Year", today[0]}, {"Mounth", today[1]}, {"Day", today[2]}, {"PCName", "OFFICE-1"}});
}

} // namespace demo
