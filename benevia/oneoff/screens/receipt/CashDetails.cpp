#include "oneoff/screens/receipt/CashDetails.h"

#include "core/VRVar.h"
#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/CashDesk.h"
#include "oneoff/screens/receipt/CashEdit.h"
#include "ui/Screens.h"

const Screen<TCashDetailsForm> registered("CashDetailsForm", Line::OneOff, Opens::AsDialog, {101});

TCashDetailsForm::TCashDetailsForm(const Input& input)
    : ReceiptDetailsForm({.caption = "جزئيات قبض",
                          .desk = oneOffDesk(),
                          .receipt = input.CashDetailsCashId,
                          .serial = {"RzEdit1", "سريال :"},
                          .number = {"RzEdit2", "ش قبض :"},
                          .search = {"aShow", "نمایش"},
                          .edit = {"aEdit", "ویرایش"},
                          .back = "Cancel",
                          .cancelledPrintText = "قبوض باطل شده را نمی توان چاپ کرد"})
{
    onOpened([input] { lastReceipt = input.CashDetailsCashId; });
    layOut(particulars(), operations(), prints());
}

ui::Item TCashDetailsForm::particulars()
{
    using namespace ui;
    return Column{
        Group("دهشمند", Fields(3, {value("PersonId", "ش دهشمند :"), value("DonorStr", "نام دهشمند :"),
                                   value("Ehdakonandeh", "اهدا كننده :"), value("Tell", "تلفن تماس :"),
                                   Span(2, value("Mobile", "تلفن همراه :")), Wide(value("Address", "آدرس :"))})),
        Group("قبض",
              Fields(3, {money("Amount", "مبلغ (ریال) :"), value("PriceStr", "نوع :"), value("HesabName", "حساب :"),
                         Span(2, value("Babat", "بابت :")), value("GirandehName", "گیرنده:"), value("Date", "تاریخ :"),
                         value("Year", "سال :"), value("KarbarStr", "صادركننده :"), value("PrintDate", "تاریخ چاپ :"),
                         value("PrintNo", "تعداد چاپ :"), value("EbtalDate", "تاريخ ابطال :")})),
        Group("وصول", Fields(3, {value("MamorStr", "مامور:"), value("VosoolDate", "تاريخ وصول :"),
                                 value("VosoolUser", "وصول کننده :"), value("PardakhtTypeName", "نحوه پرداخت :"),
                                 value("PardakhtCmnt", "شرح پرداخت :"), value("ShenasehPardakht", "شناسه پرداخت :")})),
    };
}

ui::Items TCashDetailsForm::prints()
{
    return {command({"Print", "چاپ قبض"}, [this] { printReceipt({.copies = CashPrintNo}); }),
            command({"APrintPakat", "چاپ پاکت "}, [this] { printCashEnvelopes(shown().table(), 1); }), ui::Separator(),
            designer({"aPrintEdit", "ویرایش چاپ قبض"}, oneOffDesk().receiptFile),
            designer({"aPrintPakatEdit", "ویرایش چاپ پاکت"}, CashEnvelopeFile)};
}

db::Row TCashDetailsForm::read(Id receipt) const
{
    return db::queryRow(cash::receipts(equals("Cash.CashId", receipt)));
}

void TCashDetailsForm::edit()
{
    TLib::ShowDialog<TCashEditForm>({shownId()});
}

/// The box that was changed decides, the serial first. With neither changed the form is emptied for the next search.
void TCashDetailsForm::search()
{
    const auto names = [this](const NumberField& box, const char* column) {
        return !box.isEmpty() && box.value() != shown()[column];
    };
    const bool bySerial = names(serial, "CashId");
    const bool byNumber = names(number, "CashNo");
    showReceipt(bySerial ? serial.number() : byNumber ? oneOffLine().findByNumber(number.number()) : 0);
    if ((bySerial || byNumber) && !shown())
        info().failure("قبضی با این مشخصات وجود ندارد");
}
