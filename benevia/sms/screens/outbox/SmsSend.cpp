#include "sms/screens/outbox/OutboxFilters.h"
#include "sms/screens/outbox/SentTab.h"
#include "sms/screens/outbox/WaitingTab.h"
#include "ui/Catalogue.h"
#include "ui/Tabs.h"
#include "ui/patterns/Filters.h"

namespace {

/// The outbox.
class TSMSSendForm : public Form {
public:
    TSMSSendForm() : Form("پیامک های ارسالی")
    {
        addOutboxFilters(*this, filters);
        Action& show = action({"aFilter", "نمایش", "Ctrl+Enter"}, [this] { list(); });
        tabs.add({{"پیام های منتظر ارسال", waiting.content([this] { sent.reload(); })},
                  {"پیام های ارسال شده", sent.content()}});

        using namespace ui;
        setContent(Column{
            Group({}, Row{Grow(filters.panel(3)), Column{Stretch(), show, returnAction()}}),
            Grow(tabs),
        });
    }

private:
    void opened() override { list(); }

    void list()
    {
        waiting.load(filters.where());
        sent.load(filters.where());
    }

    Filters filters{this};
    Tabs tabs{this};
    WaitingTab waiting{this};
    SentTab sent{this};
};

const Screen<TSMSSendForm> registered("SMSSendForm", Line::Sms, Opens::AsPage);

} // namespace
