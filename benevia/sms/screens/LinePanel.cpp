#include "sms/screens/LinePanel.h"

#include "core/platform/Computer.h"
#include "sms/records/Projehsms.h"
#include "ui/Overlays.h"
#include "ui/Theme.h"

Choices smsLineChoices()
{
    return Sql("SELECT SMSLine FROM SMSLine ORDER BY SMSLine");
}

LinePanel::LinePanel(Form* form, const QString& refreshCaption, const FieldOptions& options)
    : lines(form, "SMSLine", "خط ارسال :", {}, options), credit(form, "Credit", {}), internet(form, "Internet", {}),
      refreshAction(form->action({"aRefresh", refreshCaption, "F5", "view-refresh"}, [this] { refresh(); }))
{
    lines.setClearable(false).onChange([this] { refresh(); });
}

void LinePanel::offer(const Choices& choices)
{
    lines.setChoices(choices);
    lines.selectFirst();
    refresh();
}

ui::Item LinePanel::item()
{
    return ui::Group({}, ui::Column{ui::Row{ui::Grow(lines), refreshAction}, ui::Row{credit, internet}});
}

void LinePanel::refresh()
{
    const bool online = TLib::CheckInternetConnection();
    internet.setValue(online ? "اتصال به اینترنت" : "عدم اتصال به اینترنت");
    internet.setColour(online ? theme::green : theme::red);

    credit.clear();
    if (online && !lines.isEmpty()) {
        const TPleasewaitForm wait;
        const std::optional<QString> amount = Tprojehsms::checkmojody(line());
        credit.setValue("موجودی: " + (amount ? *amount + " ریال" : "نامشخص"));
    }
}
