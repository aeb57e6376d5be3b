#include "orders/screens/receipt/OrderGhabzDetails.h"

#include "core/Files.h"
#include "core/Text.h"
#include "db/Log.h"
#include "frame/screens/dialogs/LogHistory.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "orders/records/OrderEntry.h"
#include "orders/screens/OrderColumns.h"
#include "orders/screens/OrderDesk.h"
#include "orders/screens/entry/OrderEdit.h"
#include "orders/screens/prints/OrderPrints.h"
#include "receipts/records/Credit.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

namespace {

const Screen<TOrderGhabzDetailsForm> registered("OrderGhabzDetailsForm", Line::Orders, Opens::AsDialog, {101});

constexpr auto orderSheetFile = "Order/Report_POrderList_Resid.fr3";
constexpr auto giversSheetFile = "Order/Report_Ehdakonandeh.fr3";
constexpr auto paidText = "وضعیت قبض به وصول شده تغییر کرد";

/// 0 for the numbers after the branch's largest; nothing when the user backs out.
std::optional<Id> askFirstNumber()
{
    if (confirm("شماره قبض های جدید به صورت تصادفی انتخاب شوند؟"))
        return 0;
    const auto typed = ui::askText("شماره شروع قبوض جدید", "لطفا شماره قبض جدید را وارد کنید:");
    return typed ? std::optional(parseNumber(*typed).value_or(0)) : std::nullopt;
}

} // namespace

TOrderGhabzDetailsForm::TOrderGhabzDetailsForm(Input input)
    : ReceiptDetailsForm({.caption = "جزئیات قبض",
                          .desk = orderDesk(),
                          .receipt = input.OrderGhabzDetailsId,
                          .unknownText = "قبض تاج گل با این مشخصات وجود ندارد",
                          .search = {"aSearch", "نمایش", "Ctrl+F"},
                          .edit = {"aEdit", "ویرایش ", "Ctrl+E"},
                          .asksBeforeLock = false,
                          .sendsSmsAtOnce = true}),
      grid(this, {.columns = orderColumns({"PersonName", "ProductName", "ArzeTasliatBe", "ProductPrice",
                                           "SendForHaftehStr", "CeremonyTypeName"}),
                  .key = "ProductOrderId"})
{
    layOut(ui::Grow(particulars()), operationMenu(), printMenu());
    setDialogSize(1120, 680);
}

ui::Item TOrderGhabzDetailsForm::particulars()
{
    using namespace ui;
    return Column{
        Group("دهشمند", Fields(4, {value("PersonId", "ش دهشمند :"), value("PersonFullName", "نام دهشمند :"),
                                   value("Tell", "تلفن تماس :"), value("Mobile", "تلفن همراه :"),
                                   Span(3, value("Address", "آدرس :")), creditLabel})),
        Group("قبض",
              Fields(4, {Span(3, value("Babat", "مراسم :")), value("NahveSefareshName", "نحوه سفارش :"),
                         money("Amount", "مبلغ کل :"), money("AmountCreate", "مبلغ هنگام ثبت :"),
                         value("Number", "تعداد کالا:"), value("ShenasehPardakht", "شناسه پرداخت :"),
                         value("Date", "تاریخ :"), value("User", "ثبت کننده :"), value("PrintDate", "تاریخ چاپ :"),
                         value("PrintNo", "تعداد چاپ :"), value("VosoolDate", "تاریخ وصول :"),
                         value("VosoolUser", "وصول کننده:"), value("Mamor", "مامور :"),
                         value("EbtalDate", "تاریخ ابطال :"), value("PardakhtTypeName", "نحوه پرداخت :"),
                         Wide(value("PardakhtCmnt", "شرح پرداخت :"))})),
        Grow(grid),
    };
}

ui::Items TOrderGhabzDetailsForm::operationMenu()
{
    Action& split = command({"aTafkikGhabz", "تفکیک قبض", "F6"}, [this] { TOrderGhabz(shownId()).TafkikGhabz(0); });
    return {
        lockAction,
        menuEntryFor(payAction, "wallet-open", [this] { pay(); }),
        command({"aVosoolGhabz", "پرداخت از حساب اعتباری", "", "view-financial-account"}, [this] { payFromCredit(); }),
        cancelAction,
        returnToCollectionAction,
        transferAction,
        menuEntryFor(split, "edit-cut", [this] { askAndSplit(); }),
        smsAction,
        command({"aLog", "سابقه تغییرات", "", "view-history"},
                [this] { showLogHistory(OrderReceiptLogName, shownId()); })};
}

/// Paying and splitting do more from the menu than by their keys, under the same permission.
Action& TOrderGhabzDetailsForm::menuEntryFor(Action& key, const QString& icon, ui::Handler work)
{
    const QString caption = key.caption() + '\t' + QKeySequence(key.keys().first()).toString();
    return command({.name = key.name() + "Menu", .caption = caption, .icon = icon, .secured = false}, std::move(work))
        .enabledWhen([&key] { return key.isEnabled(); });
}

ui::Items TOrderGhabzDetailsForm::printMenu()
{
    const auto printOrderSheet = [this] {
        if (mayPrint())
            previewOrPrint(paper(orderSheetFile));
    };
    return {command({"aPrint", "چاپ قبض", "Ctrl+P"}, [this] { printReceipt(); }),
            command({"aPrintResid", "چاپ سفارش", "F7"}, printOrderSheet),
            command({"aPrintTajegol", "چاپ تاج گل", "F8"}, [this] { previewOrPrint(orderLabels(shownId())); }),
            command({"aEhdakonandehPrint", "چاپ اهداکننده", "F9", "document-print"}, [this] { printGivers(); }),
            ui::Separator(),
            designer({"aPrintEdit", "ویرایش چاپ قبض"}, OrderReceiptFile),
            designer({"aPrintResidEdit", " ویرایش چاپ سفارش"}, orderSheetFile),
            designer({"aPrintTajegolEdit", "ویرایش چاپ تاج گل"}, OrderLabelFile),
            designer({"aEhdakonandehPrintEdit", "ویرایش چاپ اهدا کننده"}, giversSheetFile)};
}

db::Row TOrderGhabzDetailsForm::read(Id receipt) const
{
    return db::queryRow(orders::receiptsInFull(equals("OrderGhabzId", receipt)));
}

void TOrderGhabzDetailsForm::showMore(const db::Row& receipt)
{
    grid.load(orders::products(equals("ProductOrder.OrderGhabzId", shownId())));
    const auto held = credit::balance(receipt.number("PersonId"));
    creditLabel.setValue(held ? TLib::StringToPrice(*held) + "ریال" : QString(receipt ? "0" : ""));
}

void TOrderGhabzDetailsForm::edit()
{
    TLib::ShowDialog<TOrderEditForm>({.OrderEditGhabzId = shownId(), .OrderEditFromDetails = true});
}

void TOrderGhabzDetailsForm::log(const QString& action, const QString& work) const
{
    TLib::SetLog(work, caption(), action, OrderReceiptLogName, shownId());
}

void TOrderGhabzDetailsForm::changed(Change change)
{
    const QString key = QString::number(shownId());
    switch (change) {
    case Change::Locked:
        log("قطعی کردن", "قطعی کردن قبض : " + key);
        return inform("قبض قطعی شد");
    case Change::Cancelled:
        return log("ابطال قبض", "ابطال قبض : " + key);
    case Change::Returned:
        return log("بازگشت به درحال وصول", "بازگشت به درحال وصول : " + key);
    case Change::Transferred:
        return log("انتقال به مامور", "قبض : " + key + " انتقال به مامور : " + shown().text("Mamor"));
    case Change::Paid: // by its key, which says and logs nothing
        return;
    }
}

/// Unlike the key, it also takes a draft.
void TOrderGhabzDetailsForm::pay()
{
    TOrderGhabz receipt(shownId());
    if (receipt.state() == DeliveryState::Cancelled)
        return showError("این قبض قبلا ابطال شده است");
    const auto payment = TLib::ShowDialog<TPardakhtGhabzForm>();
    if (!payment)
        return inform(NoPaymentChosenText);
    if (receipt.PaidGhabz(*payment)) {
        log("پرداخت قبض", "پرداخت قبض : " + QString::number(shownId()));
        inform(paidText);
    }
}

void TOrderGhabzDetailsForm::payFromCredit()
{
    const Outcome paid = credit::pay({AccType::Order, shownId(), "حساب اعتباری موجودی ندارد"}, [this] {
        TOrderGhabz receipt(shownId());
        return receipt.state() == DeliveryState::Cancelled ? refuse("قبض قابل وصول نیست", VRMsgType::Error)
                                                           : receipt.PaidGhabz(credit::payment());
    });
    if (paid)
        inform(paidText);
}

void TOrderGhabzDetailsForm::askAndSplit()
{
    if (!confirm("آیا از انجام عمل تفکیک اطمینان دارید؟\nاین عملیات برگشت ناپذیر است"))
        return;
    TOrderGhabz receipt(shownId());
    if (receipt.state() == DeliveryState::Cancelled)
        return showError("قبوض باطل شده را نمیتوان تفکیک کرد");
    if (receipt.state() == DeliveryState::Paid)
        return showError("قبوض وصول شده را نمی توان تفکیک کرد");
    if (grid.size() == 1)
        return showError("قبض دارای فقط یک سفارش است امکان تفکیک وجود ندارد");
    if (const auto first = askFirstNumber())
        receipt.TafkikGhabz(*first);
}

report::Report TOrderGhabzDetailsForm::paper(const QString& file) const
{
    auto sheet = report::Report::file(file);
    addOrderReceiptData(sheet, {shownId()});
    return sheet;
}

void TOrderGhabzDetailsForm::printGivers() const
{
    const QString givers = QChar(QChar::ByteOrderMark) + grid.shownRows().texts("PersonName").join('\r');
    writeFile(giversFile(QString::number(shownId())), givers.toUtf8());
    report::preview(paper(giversSheetFile));
}
