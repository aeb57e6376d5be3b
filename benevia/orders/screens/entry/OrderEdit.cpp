#include "orders/screens/entry/OrderEdit.h"

#include "core/MessageCounter.h"
#include "core/Text.h"
#include "orders/records/Ceremonies.h"
#include "orders/records/OrderEntry.h"
#include "orders/records/Products.h"
#include "orders/screens/OrderColumns.h"
#include "orders/screens/entry/AddProductToOrder.h"
#include "receipts/records/Credit.h"
#include "sms/records/Projehsms.h"
#include "ui/Messages.h"
#include "ui/Screens.h"
#include "ui/patterns/WithoutRow.h"

const Screen<TOrderEditForm> registered("OrderEditForm", Line::Orders, Opens::AsDialog, {101, true});

TOrderEditForm::TOrderEditForm(const Input& input)
    : Form(input.OrderEditGhabzId == 0 ? "افزودن سفارش" : "ویرایش سفارش"),
      OrderEditNewMode(input.OrderEditGhabzId == 0), OrderEditFromDetails(input.OrderEditFromDetails),
      Ghabz(input.OrderEditGhabzId),
      grid(this, {.columns = orderColumns({"ProductOrderId", "PersonName", "ArzeTasliatBe", "ProductName",
                                           "ProductPrice", "SendForHaftehStr"}),
                  .emptyText = "برای افزودن محصول F1 را بزنید"})
{
    donor.fillsName(donorName).fills(phone.labelled()).fills(mobile, "Mobile").fills(address.labelled());
    donor.leadsTo(ceremony).onSettled([this] { tellCredit(); });
    layOut();
}

void TOrderEditForm::layOut()
{
    Action& add = action({"aNewProduct", "جدید F1", "F1"}, [this] { addProduct(); });
    Action& edit = action({"aEditProduct", "ویرایش F2", "F2"}, [this] { editProduct(); });
    Action& remove = action({"aDeleteProduct", "حذف F3", "F3"}, [this] { deleteProduct(); });
    Action& copy = action({"aCopyOrder", "کپی F4", "F4", "edit-copy"}, [this] { copyProduct(); });
    Action& back = action({.name = "aReturn", .caption = "بازگشت", .keys = "Esc", .icon = "go-next", .secured = false},
                          [this] { leave(); });

    using namespace ui;
    setDialogSize(940, 640);
    setContent(Column{
        Group({}, Fields(2, {Wide(Row{donor, Grow(donorName)}), phone, mobile, Wide(address)})),
        Group({}, Column{ceremony, Row{number, date, serial, Grow(channel)}}),
        Toolbar{add, warnWithoutRow(*this, grid, edit, NoProductText), grid.needsRow(remove), grid.needsRow(copy),
                Stretch(), fees, total},
        Grow(grid),
        Group({}, Row{Grow(comment), courier}),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), back},
    });

    // Enter leads from the list to the comment, and from there past the tick box to the save button.
    action({.name = "aLeaveOrders", .caption = "توضیحات", .keys = "Enter", .secured = false}, [this] {
        comment.focus();
    }).setScope(&grid);
    comment.onEnter([this] {
        courier.focus();
        focusNext();
    });
}

void TOrderEditForm::opened()
{
    if (OrderEditNewMode) {
        Ghabz.Add();
        channel.selectFirst();
    } else {
        donor.changeTo(Ghabz.PersonId);
        fields().load(Ghabz.stored());
    }
    showOrders();
}

void TOrderEditForm::showOrders(std::optional<Id> current)
{
    if (Ghabz.exists())
        result = Ghabz.id();
    const Id key = current.value_or(grid.currentKey());
    grid.load(orders::products(equals("ProductOrder.OrderGhabzId", Ghabz.id())));
    grid.locate(key);

    const ReceiptOrders billed = Ghabz.orders();
    fees.setValue(billed.fees());
    total.setValue(billed.total());
    if (const db::Row stored = ceremonies::read(billed.ceremony())) {
        storedCeremonyCaption = orders::compactCaption(stored);
        if (ceremony.id() != billed.ceremony())
            ceremony.hold(billed.ceremony(), storedCeremonyCaption);
    }
}

void TOrderEditForm::tellCredit() const
{
    if (const auto held = credit::balance(donor.id()))
        inform("مانده از حساب اعتباری  : " + TLib::StringToPrice(*held) + "ریال");
}

bool TOrderEditForm::settleNumber()
{
    if (!number.settle(Ghabz.id()))
        return false;
    if (number.number() == 0)
        number.setValue(orderLine().nextNumber());
    return true;
}

void TOrderEditForm::fillReceipt()
{
    Ghabz.GhabzNo = number.number();
    Ghabz.Date = date.text();
    Ghabz.PersonId = donor.id();
    Ghabz.Tell = phone.value().text();
    Ghabz.Mobile = mobile.text();
    Ghabz.Address = address.value().text();
    Ghabz.Babat = ceremony.text();
    Ghabz.NahveSefareshId = channel.id();
    Ghabz.Cmnt = comment.text();
    Ghabz.Peyk = courier.isChecked();
}

/// False while something is missing without which no product can be added.
bool TOrderEditForm::storeDraft()
{
    if (!settleNumber())
        return false;
    tellCredit();
    if (donorName.isEmpty())
        donor.changeTo({});
    if (!FieldSet{&donor, &donorName, &ceremony, &number, &date}.check()) {
        warn("ابتدا مشخصات قبض را تکميل نماييد");
        return false;
    }
    if (Ghabz.exists())
        return true;

    fillReceipt();
    if (!Ghabz.saveChanges())
        return false;
    serial.setValue(Ghabz.id());
    return true;
}

void TOrderEditForm::openProduct(Id order, Id ofCeremony)
{
    showOrders(TLib::ShowDialog<TAddProductToOrderForm>({.AddProductOrderId = order,
                                                         .AddProductGhabzId = Ghabz.id(),
                                                         .AddProductCeremonyId = ofCeremony,
                                                         .AddProductDonorName = donorName.text(),
                                                         .AddProductSendSms = !OrderEditNewMode,
                                                         .OrderEditFromDetails = OrderEditFromDetails}));
}

void TOrderEditForm::addProduct()
{
    if (storeDraft())
        openProduct(0, ceremony.id());
}

void TOrderEditForm::editProduct()
{
    openProduct(grid.currentKey(), grid.current().number("CeremonyId"));
}

void TOrderEditForm::deleteProduct()
{
    if (!confirm(DeleteProductQuestion))
        return;
    orders::remove(grid.currentKey());
    showOrders();
}

void TOrderEditForm::copyProduct()
{
    const QString giver = TLib::MyInputBox("کپی سفارش", "اهداکننده:").trimmed();
    if (giver.isEmpty())
        return showError("اهداکننده وارد نشده است!");
    if (orders::hasGiver(grid.current().number("CeremonyId"), giver))
        warn(KnownGiverText);
    if (!confirm("سفارش ثبت شود؟", VRMsgType::Information))
        return;

    std::optional<Id> copy;
    const Outcome copied = saveWithGeneralMessage("انجام نشد", [&] {
        return operation([&] {
            copy = orders::copy(grid.currentKey(), giver);
            if (copy && !OrderEditNewMode)
                raiseSmsEvent("ProductOrderNew", *copy);
            return copy.has_value();
        });
    });
    showOrders(copied ? copy : std::nullopt);
    grid.setFocus();
}

void TOrderEditForm::save()
{
    tellCredit();
    if (!FieldSet{&donor, &ceremony, &number, &date, &channel}.check())
        return warn("اطلاعات واردشده دارای خطا میباشد");
    if (Ghabz.orders().rows().isEmpty()) {
        if (confirm("محصولی برای این سفارش نصب نشده است\nاین قبض حذف خواهد شد", VRMsgType::Information))
            discard();
        return;
    }
    if (!settleNumber())
        return;
    fillReceipt();
    if (orders::complete(Ghabz, ceremony.id(), storedCeremonyCaption, orders::Tracked(OrderEditFromDetails)))
        accept();
}

void TOrderEditForm::leave()
{
    if (!OrderEditNewMode)
        close();
    else if (confirm("از ثبت این سفارش انصراف میدهید؟"))
        discard();
}

void TOrderEditForm::discard()
{
    const Outcome discarded = orders::discard(Ghabz.id());
    if (discarded == Outcome::Failed)
        return;
    if (discarded)
        result.reset();
    close();
}
