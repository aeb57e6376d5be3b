#include "orders/records/OrderQueries.h"
#include "orders/screens/OrderDesk.h"
#include "orders/screens/entry/OrderEdit.h"
#include "orders/screens/worklist/FlashMessage.h"
#include "orders/screens/worklist/OrderTabs.h"
#include "orders/screens/worklist/ReceiptsTab.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"

/// The work list: today's receipts, and every ordered product on its way from registration to dispatch.
class TOrderListForm : public Form {
public:
    TOrderListForm() : Form("لیست سفارشات تاج گل")
    {
        Action& details = action({"aGhabzDetails", "جزئیات قبض", {}, "document-preview"}, [this] { showDetails(); });
        details.enabledWhen([this] { return gridInView().current().has("OrderGhabzId"); });
        Action& newOrder = action({"aNewProductOrder", "سفارش جدید", "Ctrl+N"}, [this] { takeOrder(); });
        Action& enquiry = action({"aEstelamState", "استعلام وضعیت", {}, "edit-find"}, [this] { enquire(); });
        enquired.onEnter([&enquiry] { enquiry.trigger(); });

        tabs.add({{"قبوض", receipts.item(details, newOrder), [this] { receipts.search(); }},
                  {"سفارشات", products.item(details)}});
        tabs.onChange([this] {
            if (showsReceipts())
                products.rewind();
        });
        setFirstFocus(&receipts.grid);
        setContent(ui::Column{ui::Grow(tabs), ui::Buttons{ui::Row{enquired, enquiry}, ui::Stretch(), returnAction()}});

        retry.setObjectName("Timer1");
        connect(&retry, &QTimer::timeout, this, [this] {
            if (!ui::isHandling() && !ui::isKeepingPainted())
                ui::guarded([this] { products.retryRegistered(); });
        });
        onOpened([this] { retry.start(10'000); });
        onClosed([this] { retry.stop(); });
    }

private:
    bool showsReceipts() const { return tabs.currentIndex() == 0; }
    Grid& gridInView() { return showsReceipts() ? receipts.grid : products.gridInView(); }

    void showDetails()
    {
        orderDesk().showDetails(gridInView().current().number("OrderGhabzId"));
        gridInView().reload();
    }

    void takeOrder()
    {
        if (const auto receipt = TLib::ShowDialog<TOrderEditForm>())
            orderDesk().showDetails(*receipt);
        receipts.search();
    }

    void enquire()
    {
        if (enquired.isEmpty())
            return;
        const db::Row order = db::queryRow(orders::products(equals("ProductOrderId", enquired.number())));
        if (const QString state = order.text("ProductOrderStateName"); state.isEmpty())
            FlashMessage(*this, "سفارش یافت نشد", Flash::Error);
        else
            FlashMessage(*this, state);
        enquired.focus();
    }

    Tabs tabs{this};
    ReceiptsTab receipts{this};
    OrderTabs products{this};
    NumberField enquired{this, "EstelamEdit", "ش سفارش :", {.hint = "ش سفارش"}};
    QTimer retry{this};
};

const Screen<TOrderListForm> registered("OrderListForm", Line::Orders, Opens::AsPage);
