#include "orders/screens/OrderDesk.h"

#include "orders/screens/prints/OrderPrints.h"
#include "receipts/screens/delivery/DelivererPicker.h"
#include "ui/Screens.h"

/// The result is the `SelectedOrderMamorId`.
class TOrderMamorSelectForm : public DelivererPicker {
public:
    struct Input {
        Id OrderMamorCurrentId = 0;
    };

    explicit TOrderMamorSelectForm(Input input) : DelivererPicker(input.OrderMamorCurrentId) {}
};

namespace {

const Screen<TOrderMamorSelectForm> registered("OrderMamorSelectForm", Line::Orders, Opens::AsDialog);

DeliveryDesk deskPrinting(decltype(DeliveryDesk::addReceiptData) addData)
{
    return {.line = orderLine(),
            .detailsForm = "OrderGhabzDetailsForm",
            .pickAgent = [](Id current) { return TLib::ShowDialog<TOrderMamorSelectForm>({current}); },
            .receiptFile = OrderReceiptFile,
            .addReceiptData = addData};
}

} // namespace

const DeliveryDesk& orderDesk()
{
    static const DeliveryDesk desk = deskPrinting(addOrderReceiptData);
    return desk;
}

const DeliveryDesk& pricedOrderDesk()
{
    static const DeliveryDesk desk = deskPrinting(addPricedOrderReceiptData);
    return desk;
}
