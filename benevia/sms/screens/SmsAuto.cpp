#include "sms/records/SmsEvents.h"
#include "sms/screens/SMSLineSelect.h"
#include "sms/screens/SmsColumns.h"
#include "sms/screens/SmsMessage.h"
#include "ui/Screens.h"
#include "ui/Tabs.h"

namespace {

struct Domain {
    QString PartName;
    QString caption;
    std::vector<Choice> ownObjects = {};
};

const Domain domains[]{
    {"Person", "امور دهشمندان"},
    {"Cash", "قبوض موردی"},
    {"Eshterak", "امور مشترکین"},
    {"Gholak", "قلک هدایا"},
    {"Order", "تاج گل", {{"OrderGhabz", "ش قبض تاج گل"}, {"ProductOrder", "ش سفارش تاج گل"}}},
    {"Zebh", "ذبح", {{"ZebhGhabz", "ش قبض ذبح"}, {"ZebhOrder", "ش سفارش ذبح"}}},
};

void toggle(const db::Row& event)
{
    smsevents::setActive(event.number("SMSAutoId"), !event.flag("Active"));
}

void editText(const db::Row& event)
{
    if (const auto edited = TLib::ShowDialog<TSMSMessageForm>(
            {event.text("PartName"), event.text("ObjectName"), event.text("Message"), true}))
        smsevents::setMessage(event.number("SMSAutoId"), edited->SmsMessageText);
}

void chooseLine(const db::Row& event)
{
    if (const auto chosen = TLib::ShowDialog<TSMSLineSelectForm>())
        smsevents::setLine(event.number("SMSAutoId"), chosen->SelectedSmsLine);
}

/// The automatic messages, a tab for each domain.
class TSMSAutoForm : public Form {
public:
    TSMSAutoForm() : Form("پیامک های اتوماتیک")
    {
        for (const Domain& domain : domains)
            addTab(domain);
        setContent(ui::Column{
            ui::Toolbar{stateAction, textAction, lineAction},
            ui::Grow(tabs),
            ui::Buttons{returnAction()},
        });
    }

private:
    void addTab(const Domain& domain)
    {
        auto* grid = new Grid(this, {.columns = {col::number("SMSAutoId", "شماره"), col::text("Cmnt", "زمان اجرا"),
                                                 col::text("Message", "متن پیام"), col::number("SMSLine", "خط"),
                                                 switchColumn("Active"), smsObjectColumn(domain.ownObjects)},
                                     .colours = colouredBySwitch("Active"),
                                     .name = domain.PartName});
        grid->onEnter(textAction);
        grids.push_back(grid);
        const Sql events("SELECT * FROM SMSAuto WHERE PartName = ? ORDER BY SMSAutoId", domain.PartName);
        tabs.add({{domain.caption, *grid, [=] { grid->load(events); }}});
    }

    Grid& shown() const { return *grids.at(tabs.currentIndex()); }

    Action& eventAction(const ActionSpec& spec, void (*change)(const db::Row&))
    {
        return action(spec, [this, change] {
            if (const db::Row event = shown().current())
                change(event);
            shown().reload();
        });
    }

    Tabs tabs{this};
    std::vector<Grid*> grids;
    Action& stateAction = eventAction({"aStateChange", "تغییر وضعیت", {}, "view-refresh"}, toggle);
    Action& textAction = eventAction({"aSMSText", "اصلاح متن پیامک", {}, "document-edit"}, editText);
    Action& lineAction = eventAction({"aLineChange", "تغییر خط ارسال", {}, "smartphone"}, chooseLine);
};

const Screen<TSMSAutoForm> registered("SMSAutoForm", Line::Sms, Opens::AsPage);

} // namespace
