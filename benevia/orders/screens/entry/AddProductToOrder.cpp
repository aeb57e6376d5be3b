#include "orders/screens/entry/AddProductToOrder.h"

#include "orders/records/Ceremonies.h"
#include "orders/records/OrderEntry.h"
#include "orders/records/OrderQueries.h"
#include "orders/records/Products.h"
#include "sms/records/Projehsms.h"
#include "ui/Catalogue.h"

const Screen<TAddProductToOrderForm> registered("AddProductToOrderForm", Line::Orders, Opens::AsDialog,
                                                {101, 101, 101});

TAddProductToOrderForm::TAddProductToOrderForm(const Input& input)
    : Form(input.AddProductOrderId == 0 ? "تاج گل جدید" : "ویرایش تاج گل"), input(input),
      AddProductNewMode(input.AddProductOrderId == 0)
{
    type.onChange([this] { offerProducts(); });
    product.onChange([this] { proposePrice(); });
    giver.onLeave([this] {
        if (warnOfKnownGiver())
            addressee.focus();
    });

    // The price comes last, so that Enter goes from it to the save button.
    using namespace ui;
    setDialogSize(560);
    setContent(Column{
        Group({}, Fields(1, {giver, addressee, seventhDay})),
        Group({}, Fields(1, {type, product, price})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TAddProductToOrderForm::opened()
{
    openedOrder = TOrder(input.AddProductOrderId);
    const db::Row order = db::queryRow(orders::products(equals("ProductOrderId", input.AddProductOrderId)));
    ownProduct = order.number("ProductId");
    seventhDay.setEnabled(ceremonies::read(input.AddProductCeremonyId).as<CeremonyKind>("CeremonyTypeId") ==
                          CeremonyKind::Main);

    type.setChoices(products::typesFor(input.AddProductCeremonyId, ownProduct));
    type.setValue(order["ProductTypeId"]);
    if (type.isEmpty())
        type.selectFirst();
    offerProducts();

    if (AddProductNewMode)
        giver.setValue(input.AddProductDonorName);
    else
        fields().load(order);
}

void TAddProductToOrderForm::offerProducts()
{
    product.setChoices(products::offeredFor(input.AddProductCeremonyId, type.id(), ownProduct));
    product.selectFirst();
    proposePrice();
}

void TAddProductToOrderForm::proposePrice()
{
    price.setValue(product.row()["Price"]);
}

/// Once for each text.
bool TAddProductToOrderForm::warnOfKnownGiver()
{
    const QString typed = giver.text().trimmed();
    const bool known = std::exchange(checkedGiver, typed) != typed && !typed.isEmpty() &&
                       orders::hasLikeGiver(input.AddProductCeremonyId, typed, input.AddProductOrderId);
    if (known)
        warn(KnownGiverText);
    return known;
}

void TAddProductToOrderForm::save()
{
    if (!FieldSet{&giver, &product, &price}.check())
        return showError("اطلاعات وارد شده صحیح نمیباشد");
    warnOfKnownGiver();

    const orders::Wish wish{product.id(), giver.text(), addressee.text(), price.amount(), seventhDay.isChecked()};
    // The message is queued with the order, and so is never lost or sent for an order that was not stored.
    const Outcome saved = operation([&] {
        if (AddProductNewMode)
            result = orders::add(input.AddProductGhabzId, input.AddProductCeremonyId, wish);
        else if (orders::change(openedOrder, wish, orders::Tracked(input.OrderEditFromDetails)))
            result = input.AddProductOrderId;
        if (result && input.AddProductSendSms)
            raiseSmsEvent("ProductOrderNew", *result, /*sendAtOnce*/ false);
        return result.has_value();
    });
    if (saved)
        accept();
    else
        result.reset();
}
