#include "donors/screens/folder/PersonDoc.h"
#include "donors/screens/shared/ChangeLog.h"

#include "donors/records/Donors.h"
#include "donors/records/PersonClass.h"
#include "donors/screens/folder/DonorNumber.h"
#include "sms/screens/SmsColumns.h"
#include "sms/screens/SmsShow.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

const Screen<TPersonDocForm> registered("PersonDocForm", Line::Donors, Opens::AsDialog, {firstDonor});

GridColumns messageColumns()
{
    return {col::number("SMSId", "شماره"),
            col::date("Date", "تاریخ"),
            col::date("Time", "زمان"),
            col::text("Message", "متن پیام").width(36),
            col::number("Mobile", "تلفن همراه"),
            col::number("RefId", "ش پیگیری"),
            smsPartColumn(),
            smsObjectColumn(),
            col::number("ObjectId", "ش آبجکت"),
            col::text("State", "وضعیت")};
}

/// In words, and as the colour of the header.
std::pair<QString, QColor> stateOf(const db::Row& donor)
{
    if (!donor)
        return {"دهشمندی با این شماره وجود ندارد", {}};
    if (donor.isNull("Accept"))
        return {"وضعیت نامشخص", theme::amberTint};
    if (donor.flag("Accept"))
        return {"فعال", theme::greenTint};
    return {"غیرفعال", theme::redTint};
}

} // namespace

TPersonDocForm::TPersonDocForm(const Input& input)
    : FolderForm({.caption = "پرونده دهشمند",
                  .numberCaption = "ش دهشمند :",
                  .record = donorStepping,
                  .first = input.PersonDocPersonId != 0 ? input.PersonDocPersonId : firstDonor,
                  .back = "AReturn"}),
      pages(this, DonorPages::Whole,
            [this] {
                reload();
                number.focus();
            }),
      messages(this,
               {.columns = messageColumns(), .emptyText = "پیامکی برای این دهشمند ثبت نشده است", .name = "SmsGrid"}),
      history(this, {.columns = changeColumns(), .emptyText = "تغییری ثبت نشده است", .name = "HistoryGrid"})
{
    const auto loadAccount = [this] { accountTabs.load(record()); };
    const auto loadMessages = [this] {
        messages.load(Sql("SELECT * FROM SMSSend WHERE PersonId = ? ORDER BY SMSId", recordId()));
    };
    const auto loadHistory = [this] { history.load(changesOf("Person", recordId())); };

    tabs.add({
        {"F1 اطلاعات دهشمند", pages.first({"ASave", "ذخيره (Ctrl+S)", "Ctrl+S"})},
        {"F2 اطلاعات تکمیلی ", pages.second({"ASave2", "ذخیره", "Ctrl+S"})},
        {"F3 طبقه بندی", classification.item(), [this] { classification.load(recordId()); }},
        {"F4 حساب كل دهشمند", accountTabs.account(), loadAccount},
        {"حساب اعتباری", accountTabs.credit(), loadAccount},
        {"F5 پیامک ها ", messagesTab(), loadMessages},
        {"F6 سابقه تغییرات", ui::Grow(history), loadHistory},
        {"F7  تماس ها", calls.item({ui::Separator(), calls.reminder(AccType::OnAccount)}),
         [this] { calls.load(recordId(), recordId()); }},
    });
    tabs.onChange([this] { readRecord(); });

    layOut({name, ui::Stretch(), state},
           {recordAction({"AHazf", "تغییر وضعیت (Ctrl+Del)", "Ctrl+Del", "view-refresh"}, [this] { switchState(); })});
    setDialogSize(theme::dialogRoom.width(), theme::dialogRoom.height());
}

ui::Item TPersonDocForm::messagesTab()
{
    Action& show = action({"aShowSMS", "نمایش متن پیامک"}, [this] {
        if (const QString text = messages.current().text("Message"); !text.isEmpty())
            TLib::ShowDialog<TsmsShowForm>({text});
    });
    messages.onEnter(show);
    return ui::Grow(ui::Column{ui::Toolbar{messages.needsRow(show)}, ui::Grow(messages)});
}

db::Row TPersonDocForm::read(Id key)
{
    return donors::read(key);
}

void TPersonDocForm::display()
{
    lastShown = number.number();
    const auto [words, tint] = stateOf(record());
    name.setValue(donors::fullName(record()));
    state.setValue(words);
    tintHeader(tint);
    pages.load(record());
}

void TPersonDocForm::switchState()
{
    TPerson(recordId()).set("Accept", !record().flag("Accept"));
    number.focus();
}
