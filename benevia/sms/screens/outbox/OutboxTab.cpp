#include "sms/screens/outbox/OutboxTab.h"

#include "report/windows/ExcelExport.h"
#include "sms/records/SmsRun.h"
#include "sms/screens/SmsColumns.h"
#include "sms/screens/SmsShow.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QLabel>

using smsqueue::Stage;

namespace {

Value requestedTime(const db::Row& row)
{
    if (!row.flag("SendYear") && !row.flag("SendMonth") && !row.flag("SendDay"))
        return "ارسال فوری";
    return QString("آینده: %1:%2-%3/%4/%5")
        .arg(row.text("SendHour"), row.text("SendMinutes"), row.text("SendYear"), row.text("SendMonth"),
             row.text("SendDay"));
}

GridColumns columnsAt(Stage stage)
{
    const GridColumns first{col::number("SMSId", "شماره"),
                            col::number("PersonId", "ش دهشمند"),
                            col::text("donorname", "نام دهشمند"),
                            col::date("Date", "تاریخ"),
                            col::date("Time", "زمان"),
                            col::number("Mobile", "تلفن همراه"),
                            smsPartColumn(),
                            smsObjectColumn(),
                            col::number("ObjectId", "شماره آبجکت")};
    const GridColumn requester = col::text("RequestSendUser", "درخواست کننده");
    const GridColumn approver = col::text("AllowSendUser", "تایید کننده");
    const GridColumn message = col::text("Message", "متن پیام");
    const GridColumn reference = col::number("RefId", "ش پیگیری");
    const GridColumn state = col::text("State", "وضعیت");
    const GridColumn line = col::number("SMSLine", "خط");
    const GridColumn time = col::text("SendTimeStr", "زمان ارسال").from(requestedTime);

    return first + (stage == Stage::Waiting ? GridColumns{requester, message, reference, state, line, approver}
                                            : GridColumns{line, requester, approver, reference, time, state, message});
}

/// A message that may have gone out stands out before anybody sends it again.
RowColours unconfirmedInAmber(const db::Row& row)
{
    return {row.text("State") == smsqueue::unconfirmed ? theme::amber : QColor()};
}

} // namespace

OutboxTab::OutboxTab(Form* form, Stage stage, const QString& name)
    : form(form), grid(form, {.columns = columnsAt(stage), .ticks = true, .colours = unconfirmedInAmber, .name = name}),
      batches(form, grid), stage(stage), name(name)
{
}

void OutboxTab::load(const Sql& where)
{
    grid.load(Sql("SELECT SMSSend.*, TRIM(COALESCE(Name, '') || ' ' || COALESCE(Family, '')) AS donorname "
                  "FROM SMSSend LEFT JOIN Person USING (PersonId) WHERE Send = ? AND ? "
                  "ORDER BY SMSSend.Date, SMSSend.Time DESC, SMSId DESC",
                  stage, where));
}

ui::Item OutboxTab::layOut(ui::Items commands, const ui::Items& selecting)
{
    Action& showText = form->action({"aShowSMS" + name, "نمایش متن پیامک", {}, "mail-read"}, [this] {
        if (const QString text = grid.current().text("Message"); !text.isEmpty())
            TLib::ShowDialog<TsmsShowForm>({text});
    });
    Action& toExcel =
        form->action({"aExcel" + name, "انتقال داده ها به اکسل"}, [this] { report::exportToExcel(grid.shownRows()); });
    grid.onEnter(grid.needsRow(showText));

    commands.insert(commands.end(), {ui::Separator(), batches.addSelectAll("SelectAll" + name),
                                     batches.addUnselectAll("UnSelectAll" + name)});
    commands.insert(commands.end(), selecting.begin(), selecting.end());
    commands.insert(commands.end(), {ui::Separator(), showText, grid.needsRow(toExcel)});
    return ui::Column{
        ui::Toolbar(commands),
        ui::Grow(grid),
        ui::Row{grid.newCountLabel(), grid.newTickedLabel(), ui::Stretch(), batches.progress()},
    };
}

Action& OutboxTab::addBatch(const Batch& batch)
{
    return form->action(batch.action, [this, batch] {
        if (grid.tickedCount() == 0)
            return warn("هیچ پیامکی انتخاب نشده است");
        const SmsRun run;
        batches.run(batch);
    });
}
